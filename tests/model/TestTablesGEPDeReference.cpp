// What every GEP staging table shares (no default record, its command names,
// the line of a record it does not hold), and the GEP alternations,
// disciplines, constants, formations, MEFSTAT4 codes and formations'
// subjects: their layouts from bytes built at their
// offsets, the old ones with their rules, their keys and their merges.

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "OutilsTables.h"
#include "ParametresDeTest.h"
#include "exchange/gep/tables/WinAlternanceGEP.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMEFStat4GEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "model/relations/WinRelationDivisionMEFGEP.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinMatiereGEP.h"
#include "model/relations/WinEtablissement.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMEF.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"
#include "model/UniteTable.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "store/NetBase.h"
#include "support/DossierTemporaire.h"

namespace zem::tests {
namespace {

namespace AG = WinAlternanceGEP;
namespace DG = WinDisciplineGEP;
namespace CG = WinConstanteGEP;

// Gives each test a fresh base, a temporary folder for its files and a teardown that puts the
// global state back. The tests move a "current" record, base or version that lives outside the
// fixture, so the order of calls inside a test matters.
class TablesGEPDeReference : public ::testing::Test {
 protected:
  void SetUp() override { bases_.Nouvelle(); }
  void TearDown() override {
    // The file version, the old-to-new translations and the current base are globals that outlive
    // the fixture object. Without these resets, a test that read an old file or switched to base 1
    // would change what the next test sees.
    Version::VersionBase = TypeVersion{};
    WinTranslation::Liberer();
    NetBase::BaseCourante = 0;
    // Checked last, so that a command left pending by the test shows up in that test and not in a
    // later one.
    EXPECT_TRUE(WinTraitement::Commandes().empty());
  }
  // A record read from the bytes of a file of that version, then written
  // again in the current layout.
  template <class Rec>
  std::vector<std::uint8_t> LireEtEcrire(TTableDe<Rec>& unite, const OctetsArticle& f, Rec& r,
                                         const TypeVersion& version = V(12, 0, 9, 2)) {
    // Starts from an empty record, so a value left by an earlier read cannot pass for one read
    // from the bytes.
    r = Rec{};
    // The version picks the layout used for reading, while the write further down uses the current
    // one. An old record therefore comes back in today's form, and the result equals the input
    // just when nothing had to be converted.
    EXPECT_TRUE(unite.Lire(unite.DispositionDe(version), f.data(), &r, 0, 0));
    // The buffer is zeroed first, so bytes that no field covers compare as zero. A discipline has
    // its flag at 21 in a layout of 24 bytes, and the two bytes after it are such filler.
    std::vector<std::uint8_t> ecrit(unite.Description().Dispositions[0].Taille, 0);
    EXPECT_TRUE(unite.Ecrire(&r, ecrit.data(), 0, 1));
    return ecrit;
  }
  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }

  DossierTemporaire dossier_;
  BasesDeTest bases_{false};
};

// ---- The rules of every GEP table

TEST_F(TablesGEPDeReference, AGEPTableHasNoDefaultRecordAndNamesItsCommandsAfterItself) {
  // One expected command name per row. In these rows the third byte of the code tells the family:
  // 00 creates defaults, 01 creates, 02 modifies, 03 deletes. The second byte differs from table
  // to table.
  struct Cas {
    const char* table;
    std::uint32_t code;  // a command of the table
    const char* nom;     // its name
  };
  const Cas cas[] = {
      {"ALTERNANCEGEP", 0x80360000, "CM_CREER_ALTERNANCESGEP_PAR_DEFAUT"},
      {"ALTERNANCEGEP", 0x80360202, "CM_MODIFIER_NOMBRESEMAINES_ALTERNANCEGEP"},
      {"ALTERNANCEGEP", 0x8036020A, "CM_MODIFIER_TRAITE_ALTERNANCEGEP"},
      {"CONSTANTEGEP", 0x803B0000, "CM_CREER_CONSTANTESGEP_PAR_DEFAUT"},
      {"CONSTANTEGEP", 0x803B0200, "CM_MODIFIER_NOMBRESEMAINES_CONSTANTEGEP"},
      {"CONSTANTEGEP", 0x803B0300, "CM_SUPPRIMER_CONSTANTEGEP"},
      {"CONSTANTEGEP", 0x803B0302, "CM_SUPPRIMER_TOUTES_LES_CONSTANTESGEP"},
      {"DISCIPLINEGEP", 0x80400100, "CM_CREER_DISCIPLINEGEP"},
      {"DISCIPLINEGEP", 0x80400202, "CM_MODIFIER_LIBELLE_DISCIPLINEGEP"},
      {"DISCIPLINEGEP", 0x80400204, "CM_MODIFIER_TRAITE_DISCIPLINEGEP"},
      {"MATIEREGEP", 0x80490000, "CM_CREER_MATIERESGEP_PAR_DEFAUT"},
      {"MATIEREGEP", 0x80490206, "CM_MODIFIER_LIBELLELONG_MATIEREGEP"},
      {"DIVISIONGEP", 0x80000000, ""},
      {"GROUPEGEP", 0x80000000, ""},
      {"RELATIONDIVISIONMEFGEP", 0x80000000, ""},
      {"RELATIONMATIEREMATIEREGEP", 0x807F0300, "CM_SUPPRIMER_RELATIONMATIEREMATIEREGEP"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.table);
    TUniteTable* unite = UniteTable::Trouver(c.table);
    ASSERT_NE(unite, nullptr);
    ASSERT_FALSE(unite->Brute());
    EXPECT_TRUE(unite->Description().TableGEP);
    // A new base holds none of its records, and making its defaults makes
    // none.
    EXPECT_EQ(unite->Nombre(), 0u);
    // Zero is the answer for "no such record", so a table without a default gives 0 here and
    // cannot move to one below.
    EXPECT_EQ(unite->NumeroParDefaut(), 0u);
    unite->CreerParDefaut();
    EXPECT_EQ(unite->Nombre(), 0u);
    EXPECT_FALSE(unite->AllerAuParDefaut());
    // 0x80000000 is a marker of this test, not a command: it asks for the table's own code (0, 0).
    // The expected name is then built from the table's name by dropping its last three letters:
    // DIVISIONGEP gives DIVISION, then CM_CREER_DIVISIONSGEP_PAR_DEFAUT.
    const std::uint32_t code = c.code == 0x80000000 ? unite->Code(0, 0) : c.code;
    const std::string nom = c.nom[0] ? std::string(c.nom)
                                     : "CM_CREER_" +
                                           unite->Nom().substr(0, unite->Nom().size() - 3) +
                                           "SGEP_PAR_DEFAUT";
    EXPECT_EQ(WinTraitement::NomCommande(code), nom);
    // A number that is no record: its line, indented.
    EXPECT_EQ(unite->Decrire(7, {0, 3}, "", 4, false, false),
              "    " + unite->Description().MotInconnu + " N°7 inconnu");
    // The closing text is joined by one space; with an empty text, as above, no space is left at
    // the end.
    EXPECT_EQ(unite->Decrire(7, {}, "fin", 0, false, false),
              unite->Description().MotInconnu + " N°7 inconnu fin");
  }
}

TEST_F(TablesGEPDeReference, AGEPTableDescribedWithADefaultRecordIsAFaultOfTheProgram) {
  // A record made up for this test. Position has no place in the four bytes of the layout
  // described below, which hold the Ident alone.
  struct TEssai {
    std::int32_t Position;
    std::uint32_t Ident;
  };
  // Builds the same description twice but for the default maker, so a difference in outcome can
  // come from nothing else.
  const auto decrire = [](bool parDefaut) {
    TDescripteur<TEssai> t("ESSAIGEP", 0xFE, "EssaiGEP", "EssaiGEP", "l'essaiGEP");
    t.TableGEP();
    t.Disposition(4).Champ(&TEssai::Ident, 0);
    // The function does nothing on purpose: its mere presence is what the table refuses, not what
    // it would create.
    if (parDefaut) t.D.CreerParDefaut = [] {};
    return std::move(t).Description();
  };
  // The refusal comes when the table is constructed, before a base or a record is involved. A GEP
  // table wrongly described thus fails as soon as it is built, instead of when defaults are made.
  EXPECT_THROW(TTableDe<TEssai>{decrire(true)}, std::logic_error);
  EXPECT_NO_THROW(TTableDe<TEssai>{decrire(false)});
}

// ---- Alternations

TEST_F(TablesGEPDeReference, AnAlternationGoesFromItsBytesToItsRecordAndBack) {
  // The layout is Ident at 0, code at 4, weeks at 8, Cof at 12, label at 14, long label at 25 and
  // flag at 66. Each piece is placed by its offset, so a field moved in the description no longer
  // matches.
  OctetsArticle f(AG::TailleFichier);
  f.Entier(0, 9).Texte(4, "H").Entier(8, 36).Texte(12, "X").Texte(14, "Hebdo");
  f.Texte(25, "Toutes les semaines").Octet(66, 1);
  TAlternanceGEP a;
  // The round trip and the field checks complete each other: two fields of the same size swapped
  // in the description would still give back the same bytes, and the values read below would then
  // betray them.
  EXPECT_EQ(LireEtEcrire(AG::Unite(), f, a), f.Octets());
  EXPECT_EQ(a.Ident, 9u);
  EXPECT_EQ(a.Code.str(), "H");
  EXPECT_EQ(a.NombreSemaines, 36);
  EXPECT_EQ(a.Cof.str(), "X");
  EXPECT_EQ(a.Libelle.str(), "Hebdo");
  EXPECT_EQ(a.LibelleLong.str(), "Toutes les semaines");
  EXPECT_TRUE(a.Traite);
}

TEST_F(TablesGEPDeReference, AnOldAlternationIsKeptOnlyWithAWholeCodeAndWeeksOfAYear) {
  // The length is kept apart because a C string stops at its first NUL: "Q\0X" would be taken for
  // "Q". Three characters must reach both the file and the search.
  struct Cas {
    const char* code;
    std::size_t longueur;  // of the code, a NUL among its characters
    std::int32_t semaines;
    bool garde;
  };
  // Weeks are tried at both edges: 1 and 52 are kept, 0, 53 and -1 are not. A NUL inside a code
  // drops the record, while an empty code is accepted. The codes all differ, so no row can be
  // turned away as a duplicate of another.
  const Cas cas[] = {{"Q1", 2, 52, true},  {"Q2", 2, 1, true},     {"Q3", 2, 0, false},
                     {"Q4", 2, 53, false}, {"Q5", 2, -1, false},   {"Q\0X", 3, 30, false},
                     {"", 0, 30, true}};
  std::vector<OctetsArticle> articles;
  for (const Cas& c : cas) {
    // The old record has no Ident, so its fields sit four bytes lower than today's: weeks at 4
    // instead of 8, flag at 62 instead of 66.
    OctetsArticle f(64);
    // The code is written by hand, its length byte and then its characters, so that the NUL stays
    // in the middle of it.
    f.Octet(0, static_cast<std::uint8_t>(c.longueur));
    for (std::size_t i = 0; i < c.longueur; ++i)
      f.Octet(1 + i, static_cast<std::uint8_t>(c.code[i]));
    // The cast keeps the bit pattern: -1 is stored as 0xFFFFFFFF and must be read back as a signed
    // number to be seen as below 1.
    f.Entier(4, static_cast<std::uint32_t>(c.semaines)).Texte(8, "C").Texte(10, "Libellé");
    // The last byte, after the flag, is given a non-zero value to show that the record is kept
    // whatever it holds.
    f.Texte(21, "Libellé long").Octet(62, 1).Octet(63, 0xAA);
    articles.push_back(f);
  }
  LireAncienFormat(Fichier("Ancien.ZEM"), V(9, 0, 0, 0), articles,
                   [](TFluxFichier& flux, std::uint32_t n, bool garder) {
                     AG::LireAlternancesGEPAncienFormat(flux, n, garder);
                   });
  // Places in the old file count from 1, and a record passed over still uses up its place. The
  // empty code is the third one kept and is nevertheless looked up under 7.
  std::uint32_t rang = 0;
  for (const Cas& c : cas) {
    ++rang;
    SCOPED_TRACE(rang);
    const std::string code(c.code, c.longueur);
    // Must come before the comparison of numbers: when the code is found, this search makes its
    // record current, and the current number is what the translation of the old place has to give.
    ASSERT_EQ(AG::AllerALAlternanceGEPDeCode(code), c.garde);
    // A record passed over stands for nothing: the references to its place
    // go nowhere.
    const std::uint32_t copie = UniteTable::CopieDans("ALTERNANCEGEP", rang, 0);
    EXPECT_EQ(copie, c.garde ? AG::Unite().NumeroCourant() : 0u);
    if (!c.garde) continue;
    // A copy of the shared buffer, whose content follows the current record.
    const TAlternanceGEP a = *AG::Unite().Tampon();
    EXPECT_EQ(a.NombreSemaines, c.semaines);
    EXPECT_EQ(a.Cof.str(), "C");
    EXPECT_EQ(a.Libelle.str(), "Libellé");
    EXPECT_EQ(a.LibelleLong.str(), "Libellé long");
    EXPECT_TRUE(a.Traite);
  }
  // Q1, Q2 and the empty code: three of the seven.
  EXPECT_EQ(AG::NombreDAlternancesGEP(), 3u);
}

TEST_F(TablesGEPDeReference, AnAlternationsCodeIsUniqueAndItsSettersAreItsOnlyChanges) {
  // Tampon is the table's one working record. An insertion takes its values from there, so each
  // new record starts by initialising it; otherwise it would begin with the values of the one
  // before.
  TAlternanceGEP* a = AG::Unite().Tampon();
  AG::InitialiserAlternanceGEP(*a);
  a->Code = "SEMAINE";  // cut to 3
  a->NombreSemaines = 36;
  ASSERT_TRUE(AG::InsererAlternanceGEPCourante());
  AG::InitialiserAlternanceGEP(*a);
  // Equal to the first code once "SEMAINE" was cut to three characters, so uniqueness is judged on
  // the stored form and not on the text given.
  a->Code = "SEM";
  EXPECT_FALSE(AG::InsererAlternanceGEPCourante());
  // A refused insertion uses up no Ident: the counter stays at 1.
  EXPECT_EQ(AG::Unite().DernierIdent(), 1u);
  // The text searched for is cut like a stored code: "SEMXX" becomes "SEM" and finds the record.
  ASSERT_TRUE(AG::AllerALAlternanceGEPDeCode("SEMXX"));
  EXPECT_TRUE(AG::ModifierNombreSemainesAlternanceGEPCourante(40));
  EXPECT_TRUE(AG::ModifierTraiteAlternanceGEPCourante(true));
  // Going back to the record by its code makes the checks below read what the setters left in the
  // table.
  ASSERT_TRUE(AG::AllerALAlternanceGEPDeCode("SEM"));
  EXPECT_EQ(AG::NombreSemainesAlternanceGEPCourante(), 40);
  EXPECT_TRUE(AG::TraiteAlternanceGEPCourante());
  // Only the import remakes alternations: no deletion of one.
  EXPECT_FALSE(AG::SupprimerAlternanceGEPCourante(false));
  EXPECT_EQ(AG::NombreDAlternancesGEP(), 1u);
  // Nothing to check in a table without references.
  EXPECT_TRUE(AG::VerifierTableAlternanceGEP(true, true));
}

// ---- Disciplines

TEST_F(TablesGEPDeReference, DisciplinesOfEveryLayoutAreRead) {
  // Today's discipline has its Ident at 0, code at 4, label at 10 and flag at 21.
  OctetsArticle f(DG::TailleFichier);
  f.Entier(0, 3).Texte(4, "L0201").Texte(10, "LETTRES").Octet(21, 1);
  TDisciplineGEP d;
  EXPECT_EQ(LireEtEcrire(DG::Unite(), f, d), f.Octets());
  EXPECT_EQ(d.Nom.str(), "L0201");
  EXPECT_EQ(d.Libelle.str(), "LETTRES");
  EXPECT_TRUE(d.Traite);
  // Old files: before 7 without a label; then with one; from 10 the current
  // layout with the Idents.
  struct Cas {
    TypeVersion version;
    OctetsArticle octets;
    const char* libelle;
    bool traite;
  };
  std::vector<Cas> cas;
  // No label exists in this layout, so an empty one is expected, and the flag directly follows the
  // six bytes of the code.
  cas.push_back({V(6, 5, 0, 0), OctetsArticle(7), "", true});
  cas.back().octets.Texte(0, "ANGL").Octet(6, 1);
  // The flag byte at 17 stays zero here and must give false; the next row sets it, so both values
  // are seen for this layout.
  cas.push_back({V(7, 0, 0, 0), OctetsArticle(18), "ANGLAIS", false});
  cas.back().octets.Texte(0, "ANGL").Texte(6, "ANGLAIS");
  cas.push_back({V(9, 9, 0, 0), OctetsArticle(18), "ANGLAIS", true});
  cas.back().octets.Texte(0, "ANGL").Texte(6, "ANGLAIS").Octet(17, 1);
  cas.push_back({V(10, 0, 0, 0), OctetsArticle(24), "ANGLAIS", true});
  cas.back().octets.Entier(0, 12).Texte(4, "ANGL").Texte(10, "ANGLAIS").Octet(21, 1);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.version.Version);
    // Every row uses the code ANGL, which is unique in a base. Without a new base the second row
    // would meet the discipline of the first.
    bases_.Nouvelle();
    LireAncienFormat(Fichier("Ancien.ZEM"), c.version, {c.octets},
                     [](TFluxFichier& flux, std::uint32_t n, bool garder) {
                       DG::LireDisciplinesGEPAncienFormat(flux, n, garder);
                     });
    ASSERT_TRUE(DG::AllerALaDisciplineGEPDeNom("ANGL"));
    EXPECT_EQ(DG::LibelleDisciplineGEPCourante(), c.libelle);
    EXPECT_EQ(DG::TraiteDisciplineGEPCourante(), c.traite);
    // Drops the correspondences of the file just read, so the places of one file are not taken for
    // those of the next.
    WinTranslation::Liberer();
  }
}

TEST_F(TablesGEPDeReference, ADisciplinesCodeIsUniqueAndItsDumpShowsItsFields) {
  ASSERT_TRUE(DG::CreerDisciplineGEP("L0201X"));  // cut to 5
  const std::uint32_t lettres = DG::Unite().NumeroCourant();
  EXPECT_EQ(DG::NomDisciplineGEPCourante(), "L0201");
  // "L0201X" was stored as "L0201", so this is the same code a second time.
  EXPECT_FALSE(DG::CreerDisciplineGEP("L0201"));
  EXPECT_EQ(DG::NombreDeDisciplinesGEP(), 1u);
  EXPECT_TRUE(DG::ModifierLibelleDisciplineGEPCourante("LETTRES MODERNES"));
  // The label is limited to ten characters, the space included: "LETTRES MODERNES" becomes
  // "LETTRES MO".
  EXPECT_EQ(DG::LibelleDisciplineGEPCourante(), "LETTRES MO");
  EXPECT_EQ(DG::TexteTraiteDisciplineGEPCourante(), "Faux");
  EXPECT_TRUE(DG::ModifierTraiteDisciplineGEPCourante(true));
  // The list picks what the line shows, in order: 0 the record number, 2 the Ident, 3 the code, 4
  // the label, 5 the flag. The 2 after the empty closing text is the indentation, but the expected
  // line below must be read with the table's own rule for it.
  EXPECT_EQ(DG::DecrireDisciplineGEP(lettres, {0, 2, 3, 4, 5}, "", 2, false, false),
            "DisciplineGEP : N°" + std::to_string(lettres) +
                "; Ident = 1; Nom = 'L0201'; Libelle = 'LETTRES MO'; Traite = Vrai;");
  // A record has two identities: its number, which is its place in the table, and its Ident, which
  // is searched for. An Ident that was not given out yields 0.
  EXPECT_TRUE(DG::AllerALaDisciplineGEPDIdent(1));
  EXPECT_EQ(DG::NumeroDisciplineGEPDIdent(1), lettres);
  EXPECT_EQ(DG::NumeroDisciplineGEPDIdent(2), 0u);
  EXPECT_EQ(DG::NumeroDisciplineGEPParDefaut(), 0u);
}

TEST_F(TablesGEPDeReference, MergedDisciplinesOfATakenCodeStandForTheTargets) {
  // The source is filled first, in base 1, and the current base is then switched to 0. The table
  // calls act on the current base, so the same function fills one base and then the other.
  bases_.Nouvelle(1);
  ASSERT_TRUE(DG::CreerDisciplineGEP("L0201"));
  ASSERT_TRUE(DG::ModifierLibelleDisciplineGEPCourante("DE L'AUTRE"));
  ASSERT_TRUE(DG::CreerDisciplineGEP("M1000"));
  NetBase::BaseCourante = 0;
  ASSERT_TRUE(DG::CreerDisciplineGEP("L0201"));
  ASSERT_TRUE(DG::ModifierLibelleDisciplineGEPCourante("LETTRES"));
  // Kept to prove that the target's record was neither replaced nor moved by the merge.
  const std::uint32_t lettres = DG::Unite().NumeroCourant();
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  // L0201 exists on both sides and counts once; M1000 comes over as a new record.
  EXPECT_EQ(DG::NombreDeDisciplinesGEP(), 2u);
  ASSERT_TRUE(DG::AllerALaDisciplineGEPDeNom("L0201"));
  // The target's label wins over "DE L'AUTRE": a record of a taken code brings none of its values.
  EXPECT_EQ(DG::LibelleDisciplineGEPCourante(), "LETTRES");
  EXPECT_EQ(DG::Unite().NumeroCourant(), lettres);
  EXPECT_TRUE(DG::AllerALaDisciplineGEPDeNom("M1000"));
}

// ---- Constants

TEST_F(TablesGEPDeReference, ConstantsGoFromTheirBytesToTheirRecordAndBack) {
  OctetsArticle f(CG::TailleFichier);
  // 0xFFFFFFFF at offset 8 is -1 once read as a signed number, which the start must allow.
  f.Entier(0, 2).Entier(4, 36).Entier(8, 0xFFFFFFFF).Entier(12, 55);
  // Pair n goes to Paires[2(n-1)] and the element after it, from offset 16 + 8(n-1). For n = 25
  // that is offset 208 and Paires[48]. Its second number is left at zero, hence the 0 expected in
  // Paires[49].
  for (std::uint32_t n = 1; n <= 25; ++n) {
    f.Entier(16 + 8 * (n - 1), 100 + n);
    if (n < 25) f.Entier(20 + 8 * (n - 1), 200 + n);
  }
  TConstanteGEP c;
  EXPECT_EQ(LireEtEcrire(CG::Unite(), f, c), f.Octets());
  EXPECT_EQ(c.NombreSemaines, 36);
  EXPECT_EQ(c.Debut, -1);
  EXPECT_EQ(c.Duree, 55);
  EXPECT_EQ(c.Paires[0], 101);
  EXPECT_EQ(c.Paires[1], 201);
  EXPECT_EQ(c.Paires[48], 125);
  EXPECT_EQ(c.Paires[49], 0);
  // The old layout: the same fields, without the Ident before them.
  OctetsArticle ancien(212);
  // Everything sits four bytes lower than today: the first number of the last pair is at 12 + 8 x
  // 24 = 204 instead of 208, and still lands in Paires[48].
  ancien.Entier(0, 33).Entier(4, 7).Entier(8, 8).Entier(12, 41).Entier(12 + 8 * 24, 125);
  LireAncienFormat(Fichier("Ancien.ZEM"), V(9, 0, 0, 0), {ancien},
                   [](TFluxFichier& flux, std::uint32_t n, bool garder) {
                     CG::LireConstantesGEPAncienFormat(flux, n, garder);
                   });
  ASSERT_EQ(CG::NombreDeConstantesGEP(), 1u);
  // The constant is reached through the translation of its place, 1, in the old file, which also
  // checks that the reader recorded that correspondence.
  ASSERT_TRUE(CG::AllerALaConstanteGEP(UniteTable::CopieDans("CONSTANTEGEP", 1, 0)));
  const TConstanteGEP lue = *CG::Unite().Tampon();
  EXPECT_EQ(lue.NombreSemaines, 33);
  EXPECT_EQ(lue.Debut, 7);
  EXPECT_EQ(lue.Duree, 8);
  EXPECT_EQ(lue.Paires[0], 41);
  EXPECT_EQ(lue.Paires[48], 125);
  EXPECT_EQ(CG::TexteNombreSemainesConstanteGEPCourante(), "33");
}

TEST_F(TablesGEPDeReference, ConstantsAreCopiedByAConversionAndNeverByAMerge) {
  // The kind of joining: 1 is a merge, 3 a conversion. The explicit types make the list one of
  // std::uint8_t, where plain literals would make it one of int.
  for (const std::uint8_t genre : {std::uint8_t{1}, std::uint8_t{3}}) {
    SCOPED_TRACE(genre);
    bases_.Nouvelle(1);
    TConstanteGEP* c = CG::Unite().Tampon();
    CG::InitialiserConstanteGEP(*c);
    c->NombreSemaines = 35;
    ASSERT_TRUE(CG::InsererConstanteGEPCourante());
    // The target is created after the source is filled and becomes the current base, as the count
    // of zero shows.
    bases_.Nouvelle(0);
    EXPECT_EQ(CG::NombreDeConstantesGEP(), 0u);
    ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), genre, nullptr));
    // The single constant comes over in a conversion and stays behind in a merge.
    ASSERT_EQ(CG::NombreDeConstantesGEP(), genre == 3 ? 1u : 0u);
    if (genre == 3) {
      ASSERT_TRUE(CG::AllerALaConstanteGEP(1));
      EXPECT_EQ(CG::NombreSemainesConstanteGEPCourante(), 35);
    }
    // Frees the source before the next round creates base 1 again.
    bases_.Liberer(1);
  }
}

TEST_F(TablesGEPDeReference, DeletingEveryConstantLeavesNone) {
  TConstanteGEP* c = CG::Unite().Tampon();
  for (std::int32_t semaines : {30, 36}) {
    CG::InitialiserConstanteGEP(*c);
    c->NombreSemaines = semaines;
    ASSERT_TRUE(CG::InsererConstanteGEPCourante());
  }
  ASSERT_TRUE(CG::AllerALaConstanteGEP(1));
  // The setter takes 53, one more than the 52 weeks an old alternation may have: the two tables do
  // not share that limit.
  EXPECT_TRUE(CG::ModifierNombreSemainesConstanteGEPCourante(53));
  CG::SupprimerConstantesGEP();
  EXPECT_EQ(CG::NombreDeConstantesGEP(), 0u);
  // Emptying the table does not rewind the counter of Idents, which stays at 2, the last one
  // given.
  EXPECT_EQ(CG::Unite().DernierIdent(), 2u);
}

// ---- Formations and their MEFSTAT4 codes

TEST_F(TablesGEPDeReference, AMEFSTAT4CodeHasTheAllowanceUnlessItsFileSaysOtherwise) {
  struct Cas {
    TypeVersion version;
    std::uint8_t octet9;
    bool indemnite;
  };
  const Cas cas[] = {{V(11, 0, 0, 9), 0, true},
                     {V(11, 0, 0, 9), 1, true},
                     {V(11, 0, 1, 0), 0, false},
                     {V(12, 0, 9, 2), 1, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.version.Release) + "/" + std::to_string(c.octet9));
    OctetsArticle f(WinMEFStat4GEP::TailleFichier);
    f.Entier(0, 4).Texte(4, "2111").Octet(9, c.octet9);
    TMEFStat4GEP m;
    const std::vector<std::uint8_t> ecrit = LireEtEcrire(WinMEFStat4GEP::Unite(), f, m, c.version);
    EXPECT_EQ(m.Code.str(), "2111");
    EXPECT_EQ(m.IndemnitePP, c.indemnite);
    // The expected bytes are built anew, as the input is not always given back: in the first row
    // byte 9 is read as 0 from a file that does not use it, and is written as 1.
    OctetsArticle attendu(WinMEFStat4GEP::TailleFichier);
    attendu.Entier(0, 4).Texte(4, "2111").Octet(9, c.indemnite ? 1 : 0);
    EXPECT_EQ(ecrit, attendu.Octets());
  }
  // The old format: its code alone, the allowance given.
  OctetsArticle ancien(5);
  ancien.Texte(0, "2112");
  LireAncienFormat(Fichier("Ancien.ZEM"), V(9, 0, 0, 0), {ancien},
                   [](TFluxFichier& flux, std::uint32_t n, bool garder) {
                     WinMEFStat4GEP::LireMEFStat4GEPAncienFormat(flux, n, garder);
                   });
  ASSERT_TRUE(WinMEFStat4GEP::AllerAuMEFStat4GEPDeCode("2112"));
  EXPECT_TRUE(WinMEFStat4GEP::IndemnitePPMEFStat4GEPCourant());
  // The code read from the old file takes part in uniqueness like one created by hand.
  EXPECT_FALSE(WinMEFStat4GEP::CreerMEFStat4GEP("2112"));
  ASSERT_TRUE(WinMEFStat4GEP::CreerMEFStat4GEP("21139"));  // cut to 4
  EXPECT_TRUE(WinMEFStat4GEP::IndemnitePPMEFStat4GEPCourant());
  EXPECT_TRUE(WinMEFStat4GEP::ModifierIndemnitePPMEFStat4GEPCourant(false));
  // The allowance is dumped as a word between quotes, unlike the flag of a discipline, which is
  // shown without them.
  EXPECT_EQ(WinMEFStat4GEP::DecrireMEFStat4GEPCourant({3, 4}, "", 0, false, false),
            "MEFStat4GEP : Code = '2113'; IndemnitePP = 'Faux';");
  EXPECT_EQ(WinTraitement::NomCommande(0x803E0202), "CM_MODIFIER_INDEMNITEPP_MEFSTAT4GEP");
  EXPECT_EQ(WinTraitement::NomCommande(0x803E0100), "CM_CREER_MEFSTAT4GEP");
}

// Adds a short way to create formations to the common fixture.
class FormationsGEP : public TablesGEPDeReference {
 protected:
  // Returns the number of the new formation, or 0 when the insertion is refused, so a test can
  // check a duplicate and keep a reference with the same call. The MEFSTAT4 code is empty by
  // default; callers that give one create it in its table first.
  std::uint32_t Formation(std::string_view code, std::string_view code2,
                          std::string_view mefStat4 = {}) {
    TMEFGEP* m = WinMEFGEP::Unite().Tampon();
    WinMEFGEP::InitialiserMEFGEP(*m);
    m->Code = code;
    m->Code2 = code2;
    m->CodeMEFStat4 = mefStat4;
    return WinMEFGEP::InsererMEFGEPCourant() ? WinMEFGEP::Unite().NumeroCourant() : 0;
  }
};

TEST_F(FormationsGEP, AFormationGoesFromItsBytesToItsRecordAndBackWhenItsCodeIsKnown) {
  // Needed before the read: a formation whose MEFSTAT4 code is not in the current base is refused,
  // and the round trip would fail on its first step.
  ASSERT_TRUE(WinMEFStat4GEP::CreerMEFStat4GEP("2111"));
  OctetsArticle f(WinMEFGEP::TailleFichier);
  f.Entier(0, 8).Texte(4, "10010012110").Texte(16, "2GT").Texte(23, "A").Texte(29, "2NDE");
  // 0xFFFFFFFE is -2 as a signed number, so the headcount must keep its sign both ways.
  f.Texte(36, "SECONDE GENERALE ET TECHNO.").Entier(80, 0xFFFFFFFE).Texte(84, "2111");
  TMEFGEP m;
  EXPECT_EQ(LireEtEcrire(WinMEFGEP::Unite(), f, m), f.Octets());
  EXPECT_EQ(m.Matricule.str(), "10010012110");
  EXPECT_EQ(m.Code2.str(), "A");
  EXPECT_EQ(m.Effectif, -2);
  EXPECT_EQ(m.CodeMEFStat4.str(), "2111");
  // A code the base does not hold: the record is left out; none is fine.
  f.Texte(84, "9999");
  EXPECT_FALSE(WinMEFGEP::Unite().Lire(WinMEFGEP::Unite().DispositionDe(V(12, 0, 9, 2)), f.data(),
                                       &m, 0, 0));
  f.Texte(84, "");
  EXPECT_TRUE(WinMEFGEP::Unite().Lire(WinMEFGEP::Unite().DispositionDe(V(12, 0, 9, 2)), f.data(),
                                      &m, 0, 0));
}

TEST_F(FormationsGEP, OldFormationsAreReadByTheirVersionAndKeepOnlyAKnownCode) {
  // The size follows the version: 73 bytes end with Code2 at 67, 78 add the MEFSTAT4 code at 73,
  // and 84 add the headcount at 80. A field the layout lacks is expected empty or zero.
  struct Cas {
    TypeVersion version;
    std::uint32_t taille;
    const char* code;  // at 73, where the layout has it
    const char* attendu;
    std::int32_t effectif;
  };
  // In the 9999 row the formation is kept and its unknown code emptied. This is milder than the
  // reading of the current layout, which leaves out the whole record.
  const Cas cas[] = {{V(7, 0, 0, 0), 73, "", "", 0},
                     {V(8, 0, 5, 0), 73, "", "", 0},
                     {V(8, 2, 0, 0), 78, "2111", "2111", 0},
                     {V(8, 2, 0, 0), 78, "9999", "", 0},
                     {V(9, 0, 0, 0), 84, "2111", "2111", 31}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.version.Version) + c.code);
    bases_.Nouvelle();
    // The code has to be made again in each new base and before the file is read, or the 2111 rows
    // would lose theirs too.
    ASSERT_TRUE(WinMEFStat4GEP::CreerMEFStat4GEP("2111"));
    OctetsArticle f(c.taille);
    f.Texte(0, "MATR").Texte(12, "2GT").Texte(19, "2NDE").Texte(26, "SECONDE").Texte(67, "B");
    // Fields are written only where the record is long enough to have them, so the shorter layouts
    // are not written past their end.
    if (c.taille >= 78) f.Texte(73, c.code);
    if (c.taille >= 84) f.Entier(80, 31);
    LireAncienFormat(Fichier("Ancien.ZEM"), c.version, {f},
                     [](TFluxFichier& flux, std::uint32_t n, bool garder) {
                       WinMEFGEP::LireMEFGEPAncienFormat(flux, n, garder);
                     });
    ASSERT_TRUE(WinMEFGEP::AllerAuMEFGEPDeCode("2GT", "B"));
    const TMEFGEP m = *WinMEFGEP::Unite().Tampon();
    EXPECT_EQ(m.Matricule.str(), "MATR");
    EXPECT_EQ(m.Libelle.str(), "2NDE");
    EXPECT_EQ(m.LibelleLong.str(), "SECONDE");
    EXPECT_EQ(m.CodeMEFStat4.str(), c.attendu);
    EXPECT_EQ(m.Effectif, c.effectif);
    EXPECT_EQ(UniteTable::CopieDans("MEFGEP", 1, 0), WinMEFGEP::Unite().NumeroCourant());
    WinTranslation::Liberer();
  }
}

TEST_F(FormationsGEP, BothCodesMakeTheKeyAndTheMEFSTAT4CodeIsCheckedAndEmptied) {
  ASSERT_TRUE(WinMEFStat4GEP::CreerMEFStat4GEP("2111"));
  const std::uint32_t a = Formation("2GT", "A", "2111");
  ASSERT_NE(a, 0u);
  // The same first code with another second one is a different formation; the line below repeats
  // both and gets 0.
  EXPECT_NE(Formation("2GT", "B"), 0u);
  EXPECT_EQ(Formation("2GT", "A"), 0u);
  // Goes back to the first formation, because the refused insertion has left its own values in the
  // shared buffer.
  ASSERT_TRUE(WinMEFGEP::AllerAuMEFGEPDeCode("2GT", "A"));
  // A setter refuses a code absent from the MEFSTAT4 table and leaves the old value in place. An
  // empty code, tried next, means no code and is accepted.
  EXPECT_FALSE(WinMEFGEP::ModifierCodeMEFStat4MEFGEPCourant("9999"));
  EXPECT_EQ(WinMEFGEP::CodeMEFStat4MEFGEPCourant(), "2111");
  EXPECT_TRUE(WinMEFGEP::ModifierCodeMEFStat4MEFGEPCourant(""));
  EXPECT_TRUE(WinMEFGEP::ModifierCodeMEFStat4MEFGEPCourant("2111"));
  // The last argument adds the record that is pointed to: a second line describes the MEFSTAT4
  // code after the formation's own.
  EXPECT_EQ(WinMEFGEP::DecrireMEFGEP(a, {0, 4, 5, 8, 9}, "", 0, false, true),
            "MEFGEP : N°" + std::to_string(a) +
                "; Code = '2GT'; Code2 = 'A'; Effectif = 0; CodeMEFStat4 = '2111';\r\n"
                "MEFStat4GEP : N°1;");
  EXPECT_EQ(WinTraitement::NomCommande(0x8046020C), "CM_MODIFIER_CODEMEFSTAT4_MEFGEP");
  EXPECT_EQ(WinTraitement::NomCommande(0x80460300), "CM_SUPPRIMER_MEFGEP");
  EXPECT_EQ(WinTraitement::NomCommande(0x80460000), "CM_CREER_MEFSGEP_PAR_DEFAUT");
  // A code that went (written over in the store): told, then emptied.
  ASSERT_TRUE(WinMEFStat4GEP::AllerAuMEFStat4GEPDeCode("2111"));
  // The buffer is changed and written through the store directly, without the table's own
  // functions. The formation still says 2111 while the code table now has 2119, a mismatch the
  // setter above would not let in.
  WinMEFStat4GEP::Unite().Tampon()->Code = "2119";
  ASSERT_TRUE(Xi::Modifier(WinMEFStat4GEP::Unite().Handle()));
  // Has to exist before the checks run: it answers their messages with OK and keeps the texts for
  // the comparison below.
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  // The first argument asks for a repair. Without it the check reports and changes nothing; with
  // it the check still returns false, having found something, but empties the code. The third call
  // then finds nothing to say.
  EXPECT_FALSE(WinMEFGEP::VerifierTableMEFGEP(false, true));
  EXPECT_FALSE(WinMEFGEP::VerifierTableMEFGEP(true, true));
  EXPECT_TRUE(WinMEFGEP::VerifierTableMEFGEP(true, true));
  const std::string dump = "MEFGEP : N°" + std::to_string(a) + ";";
  std::vector<std::string> textes;
  for (const MessageRecu& m : reponses.Messages()) textes.push_back(m.Texte);
  // Two messages for three checks: one from the check alone, one from the repair.
  EXPECT_EQ(textes, (std::vector<std::string>{"CodeMEFStat4 incorrect pour le MEFGEP " + dump,
                                              "CodeMEFStat4 incorrect pour le MEFGEP " + dump}));
  EXPECT_EQ(WinMEFGEP::CodeMEFStat4MEFGEP(a), "");
  // The repair empties a code and deletes no formation: both are still there.
  EXPECT_EQ(WinMEFGEP::NombreDeMEFGEP(), 2u);
}

TEST_F(FormationsGEP, ADeletedFormationLeavesNoFormationOrDivisionPointingToIt) {
  // Two formations run side by side, one to delete and one to keep, so the test also sees that
  // references to the other are untouched.
  const std::uint32_t gep = Formation("3E", "1"), autre = Formation("3E", "2");
  ASSERT_TRUE(WinMEF::CreerMEF("10310", "001", "3EME", "TROISIEME", false));
  const std::uint32_t mef = WinMEF::Unite().NumeroCourant();
  ASSERT_TRUE(WinMEF::ModifierMEFGEPMEFCourant(gep));
  ASSERT_TRUE(WinMEF::CreerMEF("10310", "002", "3EME", "TROISIEME B", false));
  const std::uint32_t mefAutre = WinMEF::Unite().NumeroCourant();
  ASSERT_TRUE(WinMEF::ModifierMEFGEPMEFCourant(autre));
  const std::uint32_t division = InsererArticleDe("DIVISIONGEP", 1);
  ASSERT_NE(division, 0u);
  ASSERT_TRUE(WinRelationDivisionMEFGEP::CreerRelationDivisionMEFGEP(division, gep));
  ASSERT_TRUE(WinRelationDivisionMEFGEP::CreerRelationDivisionMEFGEP(division, autre));
  ASSERT_TRUE(WinMEFGEP::AllerAuMEFGEP(gep));
  ASSERT_TRUE(WinMEFGEP::SupprimerMEFGEPCourant(false));
  EXPECT_FALSE(WinMEFGEP::ExisteMEFGEP(gep));
  // The two kinds of reference end differently. The MEF stays and its field goes to 0, while the
  // division's link, a record that has no meaning without the formation, is deleted below.
  EXPECT_EQ(WinMEF::Unite().Valeur(mef, &TMEF::MEFGEP), 0u);
  EXPECT_EQ(WinMEF::Unite().Valeur(mefAutre, &TMEF::MEFGEP), autre);
  EXPECT_FALSE(WinRelationDivisionMEFGEP::AllerALaRelationDivisionMEFGEP(division, gep));
  EXPECT_TRUE(WinRelationDivisionMEFGEP::AllerALaRelationDivisionMEFGEP(division, autre));
  EXPECT_EQ(WinRelationDivisionMEFGEP::NombreDeRelationsDivisionMEFGEP(), 1u);
}

TEST_F(FormationsGEP, AFormationOfACodeTheTargetLacksIsLeftOutOfAConversionAndEmptiedInAMerge) {
  // Both kinds of joining must give the same result here, since the code table is joined before
  // the formations look up their codes.
  for (const std::uint8_t genre : {std::uint8_t{1}, std::uint8_t{3}}) {
    SCOPED_TRACE(genre);
    bases_.Nouvelle(1);
    ASSERT_TRUE(WinMEFStat4GEP::CreerMEFStat4GEP("2111"));
    ASSERT_TRUE(WinMEFStat4GEP::CreerMEFStat4GEP("2112"));
    ASSERT_NE(Formation("2GT", "A", "2111"), 0u);
    ASSERT_NE(Formation("1G", "A", "2112"), 0u);
    ASSERT_NE(Formation("TG", "A"), 0u);
    bases_.Nouvelle(0);
    // The target knows 2112 only, its formation 1G A holding no code yet.
    ASSERT_TRUE(WinMEFStat4GEP::CreerMEFStat4GEP("2112"));
    // Makes the target's 2112 differ from the source's, which was created with the allowance. The
    // value found after the joining tells which record won.
    ASSERT_TRUE(WinMEFStat4GEP::ModifierIndemnitePPMEFStat4GEPCourant(false));
    ASSERT_NE(Formation("1G", "A"), 0u);
    // The codes merge first (their table comes first), 2111 with them.
    ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), genre, nullptr));
    // 2111 was added and 2112 was already there.
    EXPECT_EQ(WinMEFStat4GEP::NombreDeMEFStat4GEP(), 2u);
    ASSERT_TRUE(WinMEFStat4GEP::AllerAuMEFStat4GEPDeCode("2112"));
    EXPECT_FALSE(WinMEFStat4GEP::IndemnitePPMEFStat4GEPCourant());
    // 2GT A and TG A come over and 1G A was already in the target, so there are three.
    EXPECT_EQ(WinMEFGEP::NombreDeMEFGEP(), 3u);
    ASSERT_TRUE(WinMEFGEP::AllerAuMEFGEPDeCode("2GT", "A"));
    EXPECT_EQ(WinMEFGEP::CodeMEFStat4MEFGEPCourant(), "2111");
    // The target's own formation of the same codes stands for the source's.
    ASSERT_TRUE(WinMEFGEP::AllerAuMEFGEPDeCode("1G", "A"));
    // The target's formation keeps its empty code: the source's 2112 is not copied into it,
    // although the target knows that code.
    EXPECT_EQ(WinMEFGEP::CodeMEFStat4MEFGEPCourant(), "");
    bases_.Liberer(1);
  }
}

TEST_F(FormationsGEP, AMergeWhoseSourceCodeIsUnknownToTheTarget) {
  for (const std::uint8_t genre : {std::uint8_t{1}, std::uint8_t{3}}) {
    SCOPED_TRACE(genre);
    bases_.Nouvelle(1);
    ASSERT_TRUE(WinMEFStat4GEP::CreerMEFStat4GEP("2111"));
    ASSERT_NE(Formation("2GT", "A", "2111"), 0u);
    // The source's code is gone from its table, as a damaged base's may be.
    ASSERT_TRUE(WinMEFStat4GEP::AllerAuMEFStat4GEPDeCode("2111"));
    // The formation goes on holding 2111 after its code is deleted, which gives the source a
    // reference to nothing.
    ASSERT_TRUE(WinMEFStat4GEP::SupprimerMEFStat4GEPCourant(true));
    bases_.Nouvelle(0);
    ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), genre, nullptr));
    // A conversion leaves the formation out altogether, whereas a merge brings it over with its
    // code emptied.
    if (genre == 3) {
      EXPECT_EQ(WinMEFGEP::NombreDeMEFGEP(), 0u);
    } else {
      ASSERT_TRUE(WinMEFGEP::AllerAuMEFGEPDeCode("2GT", "A"));
      EXPECT_EQ(WinMEFGEP::CodeMEFStat4MEFGEPCourant(), "");
    }
    bases_.Liberer(1);
  }
}

// ---- The subjects of the formations

class MatieresDesFormationsGEP : public FormationsGEP {
 protected:
  // Returns the new subject's number, or 0 if the insertion is refused. The same text serves as
  // Code and Matricule.
  std::uint32_t MatiereGEP(std::uint32_t etablissement, std::string_view code) {
    TMatiereGEP* m = WinMatiereGEP::Unite().Tampon();
    WinMatiereGEP::InitialiserMatiereGEP(*m);
    m->Etablissement = etablissement;
    m->Code = code;
    m->Matricule = code;
    return WinMatiereGEP::InsererMatiereGEPCourante() ? WinMatiereGEP::Unite().NumeroCourant() : 0;
  }
};

namespace RM = WinRelationMatiereMEFGEP;

TEST_F(MatieresDesFormationsGEP, ALinkIsOnePerSubjectFormationAndModality) {
  const std::uint32_t principal = WinEtablissement::NumeroEtablissementPrincipal();
  const std::uint32_t maths = MatiereGEP(principal, "0613"), mef = Formation("2GT", "A");
  // The modality belongs to the key: modality 3 can join modality 2 for the same pair, but a
  // second 2 is refused.
  ASSERT_TRUE(RM::CreerRelationMatiereMEFGEP(maths, mef, 2));
  const std::uint32_t obligatoire = RM::Unite().NumeroCourant();
  EXPECT_TRUE(RM::CreerRelationMatiereMEFGEP(maths, mef, 3));
  EXPECT_FALSE(RM::CreerRelationMatiereMEFGEP(maths, mef, 2));
  // Both ends must exist: 0 stands for no record and 99 is a number that no formation has here.
  EXPECT_FALSE(RM::CreerRelationMatiereMEFGEP(0, mef, 1));
  EXPECT_FALSE(RM::CreerRelationMatiereMEFGEP(maths, 0, 1));
  EXPECT_FALSE(RM::CreerRelationMatiereMEFGEP(maths, 99, 1));
  EXPECT_EQ(RM::NombreDeRelationsMatiereMEFGEP(), 2u);
  // With two links for the same pair, the number kept above proves that the search picked the one
  // of modality 2.
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEFGEP(maths, mef, 2));
  EXPECT_EQ(RM::Unite().NumeroCourant(), obligatoire);
  EXPECT_TRUE(RM::ModifierDureeServiceRelationMatiereMEFGEPCourante(240));
  // Moving a link to a subject that does not exist is refused too, so a setter cannot get round
  // the check made at creation.
  EXPECT_FALSE(RM::ModifierMatiereGEPRelationMatiereMEFGEPCourante(99));
  EXPECT_EQ(RM::TexteModaliteDElectionRelationCourante(), "Obligatoire");
  EXPECT_EQ(RM::DecrireRelationMatiereMEFGEPCourante({5, 9}, "", 0, false, false),
            "RelationMatiereMEFGEP : DureeService = 240; ModaliteDElection = Obligatoire;");
  EXPECT_EQ(WinTraitement::NomCommande(0x80530202), "CM_MODIFIER_DUREESERVICE_RELATIONMATIEREMEFGEP");
  // The formations of a subject of the base, through its GEP subject.
  ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Mathématiques"));
  ASSERT_TRUE(WinRelationMatiereMatiereGEP::CreerRelationMatiereMatiereGEP(
      WinMatiere::Unite().NumeroCourant(), maths, "0613", "0613"));
  // The subject is made current through the link just created, because the walk below starts from
  // the current subject.
  ASSERT_TRUE(WinMatiere::AllerALaMatiere(WinRelationMatiereMatiereGEP::Unite().Tampon()->Matiere));
  std::vector<std::uint32_t> vues;
  // The walk goes from the subject to its GEP subject, then to that one's links, then to each
  // formation, which is current during the call. Returning false lets it go on, as the second
  // visit shows.
  RM::ParcourirMEFGEPDeMatiereCourante([&] {
    vues.push_back(WinMEFGEP::Unite().NumeroCourant());
    return false;
  });
  // The same formation appears twice, once for each modality: the walk follows links and does not
  // remove repeats.
  EXPECT_EQ(vues, (std::vector<std::uint32_t>{mef, mef}));
}

TEST_F(MatieresDesFormationsGEP, OldLinksAreReadByTheirVersionsAndAnUnknownModalityIsNone) {
  // The field modalite is the offset of the modality byte, and octet is the value put there. The
  // offset is 8 in records of 9 bytes and 24 in those of 28, which have four durations in between.
  struct Cas {
    TypeVersion version;
    std::uint32_t taille, modalite;
    std::uint8_t octet;
    std::int32_t duree;
  };
  // Modalities 4 and 5 are kept, while 9 and 6 are unknown and become 0. The links themselves are
  // not dropped for it.
  const Cas cas[] = {{V(6, 0, 0, 0), 9, 8, 4, 0},
                     {V(6, 5, 0, 0), 9, 8, 9, 0},
                     {V(8, 0, 0, 0), 28, 24, 5, 120},
                     {V(9, 0, 0, 0), 28, 24, 6, 120}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.version.Version) + "/" + std::to_string(c.octet));
    bases_.Nouvelle();
    const std::uint32_t maths = MatiereGEP(WinEtablissement::NumeroEtablissementPrincipal(), "0613");
    const std::uint32_t mef = Formation("2GT", "A");
    // The file names its subject 3 and its formation 5, numbers of another base. The
    // correspondences must be recorded before the read, since the reader uses them to find today's
    // records.
    WinTranslation::CreerSiAbsent();
    WinTranslation::MemoriserCorrespondance(WinMatiereGEP::Unite().Handle(), 3, maths);
    WinTranslation::MemoriserCorrespondance(WinMEFGEP::Unite().Handle(), 5, mef);
    // The second record points to formation 6, for which no correspondence exists. It must be
    // dropped, which is why one link is counted after the read.
    OctetsArticle f(c.taille), sansFormation(c.taille);
    f.Entier(0, 3).Entier(4, 5).Octet(c.modalite, c.octet);
    sansFormation.Entier(0, 3).Entier(4, 6);
    if (c.taille == 28) f.Entier(8, 120).Entier(12, 60).Entier(16, 180).Entier(20, 30);
    LireAncienFormat(Fichier("Ancien.ZEM"), c.version, {f, sansFormation},
                     [](TFluxFichier& flux, std::uint32_t n, bool garder) {
                       RM::LireRelationsMatiereMEFGEPAncienFormat(flux, n, garder);
                     });
    ASSERT_EQ(RM::NombreDeRelationsMatiereMEFGEP(), 1u);
    ASSERT_TRUE(RM::AllerALaRelationMatiereMEFGEP(maths, mef, c.octet > 5 ? 0 : c.octet));
    EXPECT_EQ(RM::DureeServiceRelationMatiereMEFGEPCourante(), c.duree);
    // The duration at offset 20 is 30, a quarter of the 120 at offset 8. In the short layout both
    // are absent and 0 / 4 is still 0, so one expression serves all the rows.
    EXPECT_EQ(RM::DureeDedoubleeRelationMatiereMEFGEPCourante(), c.duree / 4);
    WinTranslation::Liberer();
  }
}

TEST_F(MatieresDesFormationsGEP, EitherSideGoingTakesItsLinksAndTheChecksDeleteAWrongOne) {
  const std::uint32_t principal = WinEtablissement::NumeroEtablissementPrincipal();
  const std::uint32_t maths = MatiereGEP(principal, "0613"), lettres = MatiereGEP(principal, "0201");
  const std::uint32_t seconde = Formation("2GT", "A"), premiere = Formation("1G", "A");
  // Two subjects by two formations make four links. Deleting a formation then takes two of them,
  // and deleting a subject takes one of the two left.
  for (const std::uint32_t m : {maths, lettres})
    for (const std::uint32_t f : {seconde, premiere}) ASSERT_TRUE(RM::CreerRelationMatiereMEFGEP(m, f, 2));
  EXPECT_EQ(RM::NombreDeRelationsMatiereMEFGEPDEtablissement(principal), 4u);
  ASSERT_TRUE(WinMEFGEP::AllerAuMEFGEP(premiere));
  ASSERT_TRUE(WinMEFGEP::SupprimerMEFGEPCourant(false));
  EXPECT_EQ(RM::NombreDeRelationsMatiereMEFGEP(), 2u);
  ASSERT_TRUE(WinMatiereGEP::AllerALaMatiereGEP(lettres));
  ASSERT_TRUE(WinMatiereGEP::SupprimerMatiereGEPCourante(false, true));
  EXPECT_EQ(RM::NombreDeRelationsMatiereMEFGEP(), 1u);
  // Makes the last link current, for the buffer changed below must be the one of that record.
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEFGEP(maths, seconde, 2));
  // A link of a GEP subject that went without it (written over in the
  // store): not counted, told and deleted.
  const std::uint32_t lien = RM::Unite().NumeroCourant();
  // No GEP subject has the number 77. Writing it through the store skips the setter, which would
  // have refused it.
  RM::Unite().Tampon()->MatiereGEP = 77;
  ASSERT_TRUE(Xi::Modifier(RM::Unite().Handle()));
  // A link has its establishment through its subject, so one without a subject belongs to none and
  // is not counted.
  EXPECT_EQ(RM::NombreDeRelationsMatiereMEFGEPDEtablissement(principal), 0u);
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  // A link cannot stay without its subject, so the repair is to delete it. Hence two messages, the
  // wrong number and then the impossible correction, where a formation's unknown code is simply
  // emptied.
  EXPECT_FALSE(RM::VerifierTableRelationMatiereMEFGEP(true, true));
  std::vector<std::string> textes;
  for (const MessageRecu& m : reponses.Messages()) textes.push_back(m.Texte);
  const std::string dump = "RelationMatiereMEFGEP : N°" + std::to_string(lien) + ";";
  EXPECT_EQ(textes, (std::vector<std::string>{"NumeroMatiere incorrect pour la relationMatiereMEFGEP " + dump,
                                              "Correction impossible pour la relationMatiereMEFGEP " + dump}));
  EXPECT_EQ(RM::NombreDeRelationsMatiereMEFGEP(), 0u);
}

// ---- The whole base

// A base holding records in each of these tables, in a base of one and of two
// establishments (a GEP subject of the second), is written, read and written
// again to the same bytes.
TEST_F(MatieresDesFormationsGEP, ABaseWithTheseTablesIsWrittenReadAndWrittenTheSame) {
  for (const bool deux : {false, true}) {
    SCOPED_TRACE(deux);
    bases_.Nouvelle();
    // The second establishment is created before the records, so that the GEP subject made further
    // down can be attached to it.
    if (deux) {
      ASSERT_TRUE(WinEtablissement::AllerALEtablissementPrincipal());
      ASSERT_TRUE(WinEtablissement::ModifierNumeroRNEEtablissementCourant("0690001A"));
      ASSERT_TRUE(WinEtablissement::CreerEtablissement(WinEtablissement::RangSupplementaire));
    }
    TAlternanceGEP* a = WinAlternanceGEP::Unite().Tampon();
    for (const char* code : {"H", "Q1"}) {
      WinAlternanceGEP::InitialiserAlternanceGEP(*a);
      a->Code = code;
      a->NombreSemaines = code[0] == 'H' ? 36 : 18;
      a->LibelleLong = "Alternance " + std::string(code);
      ASSERT_TRUE(WinAlternanceGEP::InsererAlternanceGEPCourante());
    }
    // Acts on the current alternation, the last one inserted, which is Q1. It is the one looked at
    // again after the load.
    ASSERT_TRUE(WinAlternanceGEP::ModifierTraiteAlternanceGEPCourante(true));
    ASSERT_TRUE(WinDisciplineGEP::CreerDisciplineGEP("L0201"));
    ASSERT_TRUE(WinDisciplineGEP::ModifierLibelleDisciplineGEPCourante("LETTRES"));
    // Has to run while L0201 is still current, before M1000 is created. Nothing else here touches
    // the Traite flag of L0201, which is expected to be true after the load.
    ASSERT_TRUE(
        WinDiscipline::CreerDisciplineDeDisciplineGEP(WinDisciplineGEP::Unite().NumeroCourant()));
    ASSERT_TRUE(WinDisciplineGEP::CreerDisciplineGEP("M1000"));
    TConstanteGEP* c = WinConstanteGEP::Unite().Tampon();
    WinConstanteGEP::InitialiserConstanteGEP(*c);
    c->NombreSemaines = 36;
    // Index 7 is the second number of the fourth pair, since 2 x (4 - 1) + 1 = 7. The negative
    // value checks that the sign survives the file.
    c->Paires[7] = -4;
    ASSERT_TRUE(WinConstanteGEP::InsererConstanteGEPCourante());
    ASSERT_TRUE(WinMEFStat4GEP::CreerMEFStat4GEP("2111"));
    ASSERT_TRUE(WinMEFStat4GEP::CreerMEFStat4GEP("2112"));
    ASSERT_TRUE(WinMEFStat4GEP::ModifierIndemnitePPMEFStat4GEPCourant(false));
    // The codes were created just before because a formation may refer only to a known one; this
    // number is then used by the MEF and by the subject's link.
    const std::uint32_t seconde = Formation("2GT", "A", "2111");
    ASSERT_NE(Formation("1G", "A", "2112"), 0u);
    ASSERT_TRUE(WinMEFGEP::ModifierEffectifMEFGEPCourant(-3));
    ASSERT_TRUE(WinMEF::CreerMEF("10010", "001", "2NDE", "SECONDE", false));
    ASSERT_TRUE(WinMEF::ModifierMEFGEPMEFCourant(seconde));
    TMatiereGEP* mg = WinMatiereGEP::Unite().Tampon();
    WinMatiereGEP::InitialiserMatiereGEP(*mg);
    mg->Code = "0613";
    if (deux) mg->Etablissement = WinEtablissement::Unite().NumeroCourant();
    ASSERT_TRUE(WinMatiereGEP::InsererMatiereGEPCourante());
    ASSERT_TRUE(WinRelationMatiereMEFGEP::CreerRelationMatiereMEFGEP(
        WinMatiereGEP::Unite().NumeroCourant(), seconde, 2));
    ASSERT_TRUE(WinRelationMatiereMEFGEP::ModifierDureeMaximumRelationMatiereMEFGEPCourante(90));
    ASSERT_TRUE(bases_.Enregistrer(Fichier("GEP.ZEM")));
    ASSERT_TRUE(bases_.Charger(Fichier("GEP.ZEM")));
    ASSERT_EQ(WinRelationMatiereMEFGEP::NombreDeRelationsMatiereMEFGEP(), 1u);
    ASSERT_TRUE(WinRelationMatiereMEFGEP::AllerALaRelationMatiereMEFGEP(1));
    EXPECT_EQ(WinRelationMatiereMEFGEP::DureeMaximumRelationMatiereMEFGEPCourante(), 90);
    // An empty list of losses means that the reader dropped no record. Counts alone could miss one
    // in a table not counted here.
    EXPECT_TRUE(NetBase::Courante()->PertesLecture().empty());
    EXPECT_EQ(WinAlternanceGEP::NombreDAlternancesGEP(), 2u);
    ASSERT_TRUE(WinAlternanceGEP::AllerALAlternanceGEPDeCode("Q1"));
    EXPECT_TRUE(WinAlternanceGEP::TraiteAlternanceGEPCourante());
    ASSERT_TRUE(WinDisciplineGEP::AllerALaDisciplineGEPDeNom("L0201"));
    EXPECT_TRUE(WinDisciplineGEP::TraiteDisciplineGEPCourante());
    // The number is taken again after the load instead of being kept from before, so the check is
    // on the link between the two records and not on their places.
    const std::uint32_t lettres = WinDisciplineGEP::Unite().NumeroCourant();
    ASSERT_TRUE(WinDiscipline::AllerALaDisciplineDeNom("LETTRES"));
    EXPECT_EQ(WinDiscipline::DisciplineGEPDisciplineCourante(), lettres);
    ASSERT_TRUE(WinConstanteGEP::AllerALaConstanteGEP(1));
    EXPECT_EQ(WinConstanteGEP::Unite().Tampon()->Paires[7], -4);
    ASSERT_TRUE(WinMEFGEP::AllerAuMEFGEPDeCode("1G", "A"));
    EXPECT_EQ(WinMEFGEP::CodeMEFStat4MEFGEPCourant(), "2112");
    EXPECT_EQ(WinMEFGEP::EffectifMEFGEPCourant(), -3);
    ASSERT_TRUE(WinMEF::AllerAuMEFDeCodes("10010", "001"));
    // Follows the MEF's stored reference to its formation: finding 2GT proves that it still points
    // to the right record and not merely to an existing one.
    ASSERT_TRUE(WinMEFGEP::AllerAuMEFGEP(WinMEF::Unite().Tampon()->MEFGEP));
    EXPECT_EQ(WinMEFGEP::CodeMEFGEPCourant(), "2GT");
    ASSERT_TRUE(bases_.Enregistrer(Fichier("GEP2.ZEM")));
    // The second file is written from what was loaded, so a field lost or altered by reading shows
    // as a difference. Comparing inside EXPECT_TRUE keeps a failure from printing the bytes of
    // both files.
    EXPECT_TRUE(LireOctets(Fichier("GEP.ZEM")) == LireOctets(Fichier("GEP2.ZEM")));
  }
}

}  // namespace
}  // namespace zem::tests
