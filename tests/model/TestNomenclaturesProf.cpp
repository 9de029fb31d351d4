// The nomenclatures of the teachers' details (the five label tables), the
// contracts and the AHE hours.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "TablesDeReference.h"
#include "framework/Exceptions.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/resources/WinAHE.h"
#include "model/resources/WinContrat.h"
#include "model/resources/WinFonctionProf.h"
#include "model/resources/WinGrade.h"
#include "model/resources/WinModaliteAffectation.h"
#include "model/resources/WinModaliteService.h"
#include "model/resources/WinNatureSupport.h"
#include "store/NetBase.h"
#include "store/Traces.h"

namespace zem::tests {
namespace {

using Textes = std::vector<std::string>;

// A member of the family, by its unit.
struct Membre {
  const char* table;
  // Called afresh at each use through U(), so the table holds the accessor rather than a reference
  // to the unit itself.
  NomenclatureProf::TUnite& (*unite)();
  Textes parDefaut;           // the labels of a new base
  bool utiliseParLesDetails;  // EstXUtilise asks the teachers' details
  // Takes no number: the answer concerns the unit's current record, so a test must place the unit
  // on the right record before calling it.
  bool (*estUtilise)();
};

// The flag is false for NATURESUPPORT and FONCTIONPROF: a teacher's details may point at one of
// their records and estUtilise still answers false. FONCTIONPROF starts empty, so loops over its
// default labels do nothing.
const Membre Membres[] = {
    {"NATURESUPPORT",
     &WinNatureSupport::Unite,
     {"CH", "PEPS", "BMP", "SNB"},
     false,
     &WinNatureSupport::EstNatureSupportUtilise},
    {"MODALITESERVICE",
     &WinModaliteService::Unite,
     {"MI-TEMPS", "TEMPS PLEIN", "TEMPS PARTIEL"},
     true,
     &WinModaliteService::EstModaliteServiceUtilise},
    {"MODALITEAFFECTATION",
     &WinModaliteAffectation::Unite,
     {"POSTE DEFINITIF", "REMPLACEMENT"},
     true,
     &WinModaliteAffectation::EstModaliteAffectationUtilise},
    {"GRADE", &WinGrade::Unite, {"PEGC", "AGREGE", "AE"}, true, &WinGrade::EstGradeUtilise},
    {"FONCTIONPROF", &WinFonctionProf::Unite, {}, false, &WinFonctionProf::EstFonctionProfUtilise},
};

// Each TEST_P below runs once per row of Membres. What differs between the tables must come from
// GetParam(), never from a constant in the test body.
class Nomenclatures : public ::testing::TestWithParam<Membre> {
 protected:
  void SetUp() override { bases_.Nouvelle(); }
  NomenclatureProf::TUnite& U() const { return GetParam().unite(); }

  BasesDeTest bases_{false};
};

// Two notions of default are kept apart. The unit's own default record is absent, shown by the
// number 0 and a refused move, while the labels a new base receives are ordinary records
// recognised by their text.
TEST_P(Nomenclatures, ANewBaseHoldsTheDefaultLabelsAndNoSingleDefaultRecord) {
  EXPECT_EQ(LibellesDe(U()), GetParam().parDefaut);
  EXPECT_EQ(U().NumeroParDefaut(), 0u);
  EXPECT_FALSE(U().AllerAuParDefaut());
  // The reset again adds nothing.
  U().CreerParDefaut();
  EXPECT_EQ(LibellesDe(U()), GetParam().parDefaut);
  EXPECT_TRUE(U().VerifierTable(true, true));
}

// The cut counts characters, not bytes: "Professeur certifié de le" is 25 characters with é
// counted once. The uniqueness test works on the cut label and folds accented letters too, so
// "CERTIFIÉ" meets "certifié".
TEST_P(Nomenclatures, ALabelIsUniqueWhateverItsCaseCutTo25AndDefaultLabelsAreKept) {
  ASSERT_TRUE(NomenclatureProf::Creer(U(), "Professeur certifié de lettres classiques"));
  // Kept because creating "Autre" below makes that record the current one.
  const std::uint32_t n = U().NumeroCourant();
  EXPECT_EQ(U().LibelleCourant(), "Professeur certifié de le");
  EXPECT_FALSE(NomenclatureProf::Creer(U(), "PROFESSEUR CERTIFIÉ DE LE"));
  EXPECT_TRUE(NomenclatureProf::AllerALibelle(U(), "professeur certifié de le"));
  EXPECT_FALSE(U().EstParDefaut());
  // Renamed, but not to another's label.
  ASSERT_TRUE(NomenclatureProf::Creer(U(), "Autre"));
  // Back to the first record; without this move the rename to "AUTRE" would be tried on "Autre"
  // itself and would prove nothing about another record's label.
  ASSERT_TRUE(U().AllerA(n));
  EXPECT_FALSE(U().Modifier(NomenclatureProf::ChampLibelle, ShortString<25>("AUTRE")));
  EXPECT_TRUE(U().Modifier(NomenclatureProf::ChampLibelle, ShortString<25>("Certifié")));
  EXPECT_EQ(U().Libelle(n), "Certifié");
  for (const std::string& libelle : GetParam().parDefaut) {
    ASSERT_TRUE(NomenclatureProf::AllerALibelle(U(), libelle));
    EXPECT_TRUE(U().EstParDefaut());
    // "X" belongs to no other record, so the refusal comes from the protection of the default
    // label and not from uniqueness.
    EXPECT_FALSE(U().Modifier(NomenclatureProf::ChampLibelle, ShortString<25>("X")));
    EXPECT_FALSE(U().SupprimerCourant(false));
  }
  // None of the creations, renames and refusals above leaves a command in WinTraitement.
  EXPECT_TRUE(WinTraitement::Commandes().empty());
}

TEST_P(Nomenclatures, WhatTheTeachersDetailsUseCountsForSomeTablesOnly) {
  // Plays the table that refers to the nomenclature, through the teachers' details bit. It is
  // declared in the new base before a record is created on either side.
  ReferentDeTest details(GetParam().table, NomenclatureProf::BitDetailsProfesseur);
  BasesDeTest bases(false);
  bases.Nouvelle();
  details.Declarer();
  ASSERT_TRUE(NomenclatureProf::Creer(U(), "Utilisé"));
  const std::uint32_t n = U().NumeroCourant();
  // Checked before the reference exists, so that the answer after it can be put down to that one
  // reference.
  EXPECT_FALSE(GetParam().estUtilise());
  ASSERT_NE(details.Creer(n), 0u);
  ASSERT_TRUE(U().AllerA(n));
  EXPECT_EQ(GetParam().estUtilise(), GetParam().utiliseParLesDetails);
  // The result is a mask and not a count: one detail was created, yet 2 is expected. It holds for
  // the five tables, including those where estUtilise ignores the details.
  EXPECT_EQ(U().Utilisations(2), 2u);
}

INSTANTIATE_TEST_SUITE_P(Famille, Nomenclatures, ::testing::ValuesIn(Membres),
                         [](const ::testing::TestParamInfo<Membre>& i) {
                           // The table's name becomes the suffix of the case, as in
                           // Famille/Nomenclatures.<test>/GRADE. GoogleTest wants these suffixes
                           // unique and made of letters, digits or underscores.
                           return std::string(i.param.table);
                         });

// For tests tied to one given table, which therefore take no parameter; AHE derives from it to get
// the same new base before each test.
class NomenclaturesSeules : public ::testing::Test {
 protected:
  void SetUp() override { bases_.Nouvelle(); }
  BasesDeTest bases_{false};
};

// Protection follows the label, not the way the record arrived: the table starts empty, and
// "DOCUMENT" is still held as a default as soon as it is created.
TEST_F(NomenclaturesSeules, AnImportedFunctionOfAFixedLabelIsProtectedAsADefaultOne) {
  EXPECT_EQ(WinFonctionProf::NombreDeFonctionsProf(), 0u);
  ASSERT_TRUE(WinFonctionProf::CreerFonctionProf("DOCUMENT"));
  EXPECT_TRUE(WinFonctionProf::EstFonctionProfParDefaut());
  // No teacher refers to it: the fixed label alone makes it count as used.
  EXPECT_TRUE(WinFonctionProf::EstFonctionProfUtilise());
  EXPECT_FALSE(WinFonctionProf::ModifierLibelleFonctionProfCourante("DOC"));
  EXPECT_FALSE(WinFonctionProf::SupprimerFonctionProfCourante(false));
  // Byte for byte: another case is an ordinary label.
  ASSERT_TRUE(WinFonctionProf::CreerFonctionProf("Direction"));
  EXPECT_FALSE(WinFonctionProf::EstFonctionProfParDefaut());
  // The search ignores case, unlike the recognition of a fixed label, so "document" finds
  // "DOCUMENT". The move is needed because "Direction" is current after its creation.
  ASSERT_TRUE(WinFonctionProf::AllerALaFonctionProfDeLibelle("document"));
  // With true the deletion refused above under false goes through, even for a protected label; the
  // one record left is "Direction".
  EXPECT_TRUE(WinFonctionProf::SupprimerFonctionProfCourante(true));
  EXPECT_EQ(WinFonctionProf::NombreDeFonctionsProf(), 1u);
}

// The set picks the fields written: 0 the number, 2 the ident, 3 the label. With {3} alone neither
// number nor ident appears. An unknown number gives a message instead of fields, here indented by
// two spaces for the argument 2.
TEST_F(NomenclaturesSeules, TheDumpOfAGradeAndOfNone) {
  EXPECT_EQ(WinGrade::DecrireGrade(2, {0, 2, 3}, "", 0, false, false),
            "Grade : N°2; Ident = 2; Libelle = 'AGREGE';");
  EXPECT_EQ(WinGrade::DecrireGrade(9, {0}, "", 2, false, false), "  Grade N°9 inconnu");
  EXPECT_EQ(WinNatureSupport::DecrireNatureSupport(1, {3}, "", 0, false, false),
            "NatureSupport : Libelle = 'CH';");
}

TEST_F(NomenclaturesSeules, OldFormatGradesAreNamedByTheirPlaceInTheFile) {
  // Three records of 26 bytes, one more than the 25 characters of a label, so record i starts at
  // 26 * i: 0, 26 and 52.
  std::vector<std::uint8_t> octets(3 * 26, 0);
  EcrireTexte(octets, 0, "PEGC");
  EcrireTexte(octets, 26, "Certifié");
  EcrireTexte(octets, 52, "AGREGE");
  LireAncienFormat(WinGrade::Unite(), Version::Creer("ZEM", 9, 0, 0, 0), octets, 3);
  // The file's grades replace those of the new base: "AE" is gone, and the order is that of the
  // file.
  EXPECT_EQ(LibellesDe(WinGrade::Unite()), (Textes{"PEGC", "Certifié", "AGREGE"}));
  // A place in the file, counted from 1. TraduireReference overwrites it with the record's number
  // in the table, so it must succeed before the variable is used as a number.
  std::uint32_t deuxieme = 2;
  ASSERT_TRUE(WinTranslation::TraduireReference(deuxieme, WinGrade::Unite().Handle()));
  EXPECT_EQ(WinGrade::LibelleGrade(deuxieme), "Certifié");
  EXPECT_EQ(WinGrade::IdentGrade(deuxieme), 2u);
  // A grade repeated whatever its case stops the reading.
  EcrireTexte(octets, 52, "pegc");
  EXPECT_THROW(LireAncienFormat(WinGrade::Unite(), Version::Creer("ZEM", 9, 0, 0, 0), octets, 3),
               EReadZemError);
}

// ---- Contracts

TEST_F(NomenclaturesSeules, ContractsAreUniqueByCodeAndShowTheirFirstLabel) {
  // A new base already holds one contract, the default one, whose code is empty.
  EXPECT_EQ(WinContrat::NombreDeContrats(), 1u);
  const std::uint32_t parDefaut = WinContrat::NumeroContratParDefaut();
  ASSERT_NE(parDefaut, 0u);
  EXPECT_EQ(WinContrat::CodeContrat(parDefaut), "");
  ASSERT_TRUE(WinContrat::CreerContrat("Cdi"));  // cut to one character
  EXPECT_EQ(WinContrat::CodeContratCourant(), "C");
  // Refused because "Cdi" was stored as "C", and codes are compared without regard to case.
  EXPECT_FALSE(WinContrat::CreerContrat("c"));
  struct Cas {
    const char *code, *gestion, *court, *long_, *libelle;
  };
  // The label shown is the first one filled among long label, short label, management code and
  // code. "D" has "GE" and "Court" but no long label, hence "Court". The codes skip "C", already
  // taken above.
  const Cas cas[] = {
      {"A", "", "", "", "A"},
      {"B", "GE", "", "", "GE"},
      {"D", "GE", "Court", "", "Court"},
      {"E", "GE", "Court", "Un contrat long", "Un contrat long"},
  };
  for (const Cas& c : cas) {
    TContrat* t = WinContrat::Unite().Tampon();
    // The unit has one buffer, reused at each turn; resetting it keeps the fields of the previous
    // case out of the next record.
    WinContrat::InitialiserContrat(*t);
    t->Code = c.code;
    t->CodeGestion = c.gestion;
    t->LabelCourt = c.court;
    t->LabelLong = c.long_;
    ASSERT_TRUE(WinContrat::InsererContratCourant()) << c.code;
    EXPECT_EQ(WinContrat::LibelleContratCourant(), c.libelle);
    EXPECT_EQ(WinContrat::LibelleContrat(WinContrat::Unite().NumeroCourant()), c.libelle);
  }
  EXPECT_EQ(WinContrat::LibelleContrat(99), "");
  // Number 3 is "A": the default contract and "C" came before it, and the refused "c" took no
  // number.
  EXPECT_EQ(WinContrat::DecrireContrat(3, {0, 3, 4, 5, 6}, "", 0, false, false),
            "Contrat : N°3; Code = 'A'; CodeGestion = ''; LabelCourt = ''; LabelLong = '';");
}

// ---- AHE

class AHE : public NomenclaturesSeules {
 protected:
  // Gives the number of the new record, or 0 when the insertion is refused, which lets the tests
  // check a duplicate by the result alone.
  std::uint32_t Creer(const char* code, const char* libelle, std::uint8_t genre = 0,
                      bool gep = false) {
    TAHE* a = WinAHE::Unite().Tampon();
    WinAHE::InitialiserAHE(*a);
    a->Code = code;
    a->Libelle = libelle;
    a->Genre = genre;
    a->DepuisGEP = gep;
    return WinAHE::InsererAHECourant() ? WinAHE::Unite().NumeroCourant() : 0;
  }
};

// The pair is the key: "ARA" may come back with another label, but "ara" with "INDET" collides
// with "ARA" and "Indet". A code set later is cut to four characters.
TEST_F(AHE, TheCodeAndLabelTogetherAreUniqueWhateverTheirCase) {
  EXPECT_EQ(WinAHE::NombreDAHEs(), 0u);
  ASSERT_NE(Creer("ARA", "Indet"), 0u);
  EXPECT_EQ(Creer("ara", "INDET"), 0u);
  EXPECT_NE(Creer("ARA", "Autre"), 0u);
  EXPECT_TRUE(WinAHE::AllerAuAHEDeCodeLibelle("aRa", "indet"));
  EXPECT_TRUE(WinAHE::ModifierCodeAHECourant("ABCDE"));
  EXPECT_EQ(WinAHE::CodeAHECourant(), "ABCD");
}

TEST_F(AHE, UndeterminedKindsTextsAndUse) {
  struct Cas {
    const char *code, *libelle;
    bool indetermine;
  };
  // Undetermined needs the exact code ARA or ARE with the exact label INDET. Here case matters,
  // unlike in the uniqueness test, and "ARAX" shows that a matching beginning is not enough.
  const Cas cas[] = {{"ARA", "INDET", true},
                     {"ARE", "INDET", true},
                     {"ARA", "indet", false},
                     {"ARAX", "INDET", false},
                     {"ARB", "INDET", false}};
  // One blank record is rewritten for each case; being alone in the table, it can't be refused as
  // a duplicate halfway through a change.
  ASSERT_NE(Creer("", ""), 0u);
  for (const Cas& c : cas) {
    ASSERT_TRUE(WinAHE::ModifierCodeAHECourant(c.code));
    ASSERT_TRUE(WinAHE::ModifierLibelleAHECourant(c.libelle));
    EXPECT_EQ(WinAHE::EstAHEIndetermine(), c.indetermine) << c.code << c.libelle;
  }
  std::string texte = "inchangé";
  // 7 has no text of its own, so TexteGenreAHECourant leaves the caller's string as it was.
  // Callers must therefore give the string a value beforehand.
  ASSERT_NE(Creer("X", "Y", 7, true), 0u);
  WinAHE::TexteGenreAHECourant(texte);
  EXPECT_EQ(texte, "inchangé");
  WinAHE::TexteDepuisGEPAHECourant(texte);
  EXPECT_EQ(texte, "Vrai");
  // The GEP mark is enough to make it used, with no link to a teacher; clearing the mark undoes
  // it.
  EXPECT_TRUE(WinAHE::EstAHEUtilise());
  EXPECT_TRUE(WinAHE::ModifierDepuisGEPAHECourant(false));
  EXPECT_FALSE(WinAHE::EstAHEUtilise());
  ASSERT_TRUE(WinAHE::ModifierGenreAHECourant(WinAHE::GenreAcademie));
  WinAHE::TexteGenreAHECourant(texte);
  EXPECT_EQ(texte, "Académie");
  EXPECT_EQ(WinAHE::DecrireAHECourant({3, 6, 7}, "", 0, false, false),
            "AHE : Code = 'X'; Genre = Académie; DepuisGEP = Faux;");
}

TEST_F(AHE, ALinkToATeacherMakesItUsed) {
  ReferentDeTest liens("AHE", WinAHE::BitRelationProf);
  BasesDeTest bases(false);
  bases.Nouvelle();
  liens.Declarer();
  const std::uint32_t a = Creer("C", "L");
  EXPECT_FALSE(WinAHE::EstAHEUtilise());
  ASSERT_NE(liens.Creer(a), 0u);
  ASSERT_TRUE(WinAHE::AllerAuAHE(a));
  EXPECT_TRUE(WinAHE::EstAHEUtilise());
  // A mask again: the single link made above yields 4, not 1.
  EXPECT_EQ(WinAHE::UtilisationsAHECourant(7), 4u);
}

TEST_F(AHE, ReclassingAndTheByListSetter) {
  const std::uint32_t importee = Creer("A", "1", WinAHE::GenreAcademie, true);
  const std::uint32_t academie = Creer("A", "2", WinAHE::GenreAcademie, false);
  const std::uint32_t etablissement = Creer("A", "3", WinAHE::GenreEtablissement, true);
  // Changes a record only when it is both of the Academie kind and marked as coming from GEP:
  // importee moves to Etablissement, academie lacks the mark and stays.
  WinAHE::ReclasserAHEsDepuisGEP();
  EXPECT_EQ(WinAHE::GenreAHE(importee), WinAHE::GenreEtablissement);
  EXPECT_EQ(WinAHE::GenreAHE(academie), WinAHE::GenreAcademie);
  EXPECT_EQ(WinAHE::GenreAHE(etablissement), WinAHE::GenreEtablissement);
  TListeNumeros vide;
  // An empty list counts as success, with nothing to change.
  EXPECT_TRUE(WinAHE::ModifierDepuisGEPAHEs(vide, false));
  TListeNumeros toutes;
  WinAHE::ParcourirAHEs(0, [&] { return WinAHE::AjouterAHECourant(toutes); });
  EXPECT_EQ(toutes.Nombre, 3u);
  EXPECT_TRUE(WinAHE::ModifierDepuisGEPAHEs(toutes, false));
  EXPECT_FALSE(WinAHE::DepuisGEPAHE(importee));
  EXPECT_FALSE(WinAHE::DepuisGEPAHE(etablissement));
}

// The file records of the two layouts, from the offsets of each.
TEST_F(AHE, ABaseBefore12_0_9_0HoldsThreeCharacterCodesAndIsWrittenInTheNewLayout) {
  std::vector<std::uint8_t> ancien(64, 0);
  ancien[0] = 5;
  EcrireTexte(ancien, 4, "ABC");
  EcrireTexte(ancien, 8, "Libellé");
  EcrireTexte(ancien, 19, "Un libellé long");
  ancien[60] = 1;
  ancien[61] = 1;
  const TDisposition& avant = WinAHE::Unite().DispositionDe(Version::Creer("ZEM", 12, 0, 8, 9));
  TAHE a{};
  ASSERT_TRUE(WinAHE::Unite().Lire(avant, ancien.data(), &a, 0, 0));
  EXPECT_EQ(a.Code.str(), "ABC");
  EXPECT_EQ(a.Libelle.str(), "Libellé");
  EXPECT_EQ(a.LibelleLong.str(), "Un libellé long");
  EXPECT_EQ(a.Genre, 1);
  EXPECT_TRUE(a.DepuisGEP);
  std::vector<std::uint8_t> nouveau(64, 0);
  ASSERT_TRUE(WinAHE::EcrireAHE(&a, nouveau.data(), 0, 1));
  // The code gains a fourth character, so what follows it moves one byte on: label 8 to 9, long
  // label 19 to 20, kind 60 to 61, GEP mark 61 to 62. Comparing the 64 bytes also shows that the
  // gaps stay zero.
  std::vector<std::uint8_t> attendu(64, 0);
  attendu[0] = 5;
  EcrireTexte(attendu, 4, "ABC");
  EcrireTexte(attendu, 9, "Libellé");
  EcrireTexte(attendu, 20, "Un libellé long");
  attendu[61] = 1;
  attendu[62] = 1;
  EXPECT_EQ(nouveau, attendu);
}

TEST_F(AHE, OldFormatRecordsBeforeVersionTen) {
  // Two records of 58 bytes, with the label first and the code at 52, then the kind at 56 and the
  // GEP mark at 57. They carry no number: a record is known by its place, as the translation of 2
  // below shows.
  std::vector<std::uint8_t> octets(2 * 58, 0);
  EcrireTexte(octets, 0, "Heures");
  EcrireTexte(octets, 11, "Heures d'AHE");
  EcrireTexte(octets, 52, "HSE");
  octets[56] = 1;
  EcrireTexte(octets, 58 + 0, "Autres");
  EcrireTexte(octets, 58 + 52, "AU");
  octets[58 + 57] = 1;
  LireAncienFormat(WinAHE::Unite(), Version::Creer("ZEM", 8, 0, 0, 0), octets, 2);
  ASSERT_EQ(WinAHE::NombreDAHEs(), 2u);
  std::uint32_t second = 2;
  ASSERT_TRUE(WinTranslation::TraduireReference(second, WinAHE::Unite().Handle()));
  EXPECT_EQ(WinAHE::CodeAHE(second), "AU");
  EXPECT_TRUE(WinAHE::DepuisGEPAHE(second));
  EXPECT_TRUE(WinAHE::AllerAuAHEDeCodeLibelle("HSE", "Heures"));
  EXPECT_EQ(WinAHE::LibelleLongAHECourant(), "Heures d'AHE");
  EXPECT_EQ(WinAHE::GenreAHECourant(), 1);
}

}  // namespace
}  // namespace zem::tests
