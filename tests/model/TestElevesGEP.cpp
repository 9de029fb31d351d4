// The imported students: their layouts from bytes built at their offsets,
// the old format, the recognition by number and name, the setters of their
// references, the checks, what their deletion and the deletions of what
// they name do, and the merge.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "ParametresDeTest.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereEleveGEP.h"
#include "exchange/gep/tables/WinResponsableGEP.h"
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "framework/Version.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinPays.h"
#include "model/relations/WinRegime.h"
#include "model/relations/WinRegimeSortie.h"
#include "model/relations/WinVille.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinLieu.h"
#include "model/resources/WinMatiereGEP.h"
#include "store/NetBase.h"

namespace zem::tests::elevesgep {
namespace {

namespace EG = WinEleveGEP;

// Checks the imported students from their reading in several file layouts to their merge into
// another base. The helpers fill a table's shared buffer, insert it and return the new number,
// with 0 for a refusal, so tests can chain references between tables. Functions whose names end in
// Courant act on the current student, which insertions and lookups move, hence the frequent moves
// back to a given one. Files name records by Ident or by place and memory by number, and many
// expectations turn on that conversion. The base version, the translations and the current base
// are shared state, reset after every test.
class ElevesGEP : public SurEcoleDeTest {
 protected:
  // A failed assertion can leave a test early, with base 1 current or translations still held. The
  // reset is done here, and before the base class takes the school down, so neither that step nor
  // the next test runs on such leftovers.
  void TearDown() override {
    Version::VersionBase = TypeVersion{};
    WinTranslation::Liberer();
    NetBase::BaseCourante = 0;
    SurEcoleDeTest::TearDown();
  }
  // A student inserted as the readings do; its number, 0 when refused.
  static std::uint32_t Eleve(const char* nom, const char* prenom, TDateTime date,
                             const char* numero = "") {
    // The buffer is shared by all insertions, so it is initialised first; otherwise fields of the
    // student handled before would go into the new one. After a successful insertion the new
    // student is the current one, and its number is read from there.
    TEleveGEP* e = EG::Unite().Tampon();
    EG::InitialiserEleveGEP(*e);
    e->Nom = nom;
    e->Prenom = prenom;
    e->Date = date;
    e->NumeroDansEtablissement = numero;
    return EG::InsererEleveGEPCourant() ? EG::Unite().NumeroCourant() : 0;
  }
  static std::uint32_t MEFGEP(const char* code) {
    TMEFGEP* m = WinMEFGEP::Unite().Tampon();
    WinMEFGEP::InitialiserMEFGEP(*m);
    m->Code = code;
    m->Matricule = code;
    return WinMEFGEP::InsererMEFGEPCourant() ? WinMEFGEP::Unite().NumeroCourant() : 0;
  }
  static std::uint32_t Ville(const char* nom) {
    return WinVille::CreerVille(nom) ? WinVille::Unite().NumeroCourant() : 0;
  }
  static std::uint32_t Groupe(const char* nom) {
    TGroupeGEP& g = *WinGroupeGEP::Unite().Tampon();
    WinGroupeGEP::InitialiserGroupeGEP(g);
    g.Nom = nom;
    return WinGroupeGEP::InsererGroupeGEPCourant() ? WinGroupeGEP::Unite().NumeroCourant() : 0;
  }
};

// ---- Layouts

// A record of each layout of the base file built at its offsets: the
// fields it holds read, those it lacks at their stated values; the current
// one written back to the same bytes.
TEST_F(ElevesGEP, AStudentOfEveryLayoutIsRead) {
  const std::uint32_t division = DivisionGEPDeTest("2NDE1"), mef = MEFGEP("2NDE");
  const std::uint32_t ville = Ville("LYON");
  ASSERT_TRUE(WinRegime::CreerRegime("Interne du lycée"));
  const std::uint32_t interne = WinRegime::Unite().NumeroCourant();
  ASSERT_TRUE(WinResponsablesEleveGEP::CreerResponsablesEleveGEP(1200));
  const std::uint32_t jeu = WinResponsablesEleveGEP::Unite().NumeroCourant();
  // This is the regime expected from the layouts that have no field for it.
  const std::uint32_t regimeParDefaut = WinRegime::NumeroRegimeParDefaut();
  // The rows below fill these by position, so the order here and there must stay the same.
  struct Offsets {
    std::uint32_t numero, national, date, sexe, annee, redoublant, regime, division, mef,
        telephone, sms, adresse1, codePostal, ville, email;
  };
  struct Cas {
    TypeVersion version;
    std::uint32_t taille;
    Offsets o;  // 0: the layout lacks the field
  };
  // The 336-byte layout has two more first names, at 56 and 82, which push the establishment
  // number from 56 to 108. From the date on, its offsets are 56 more than those of the 280-byte
  // layout: the date goes from 88 to 144, the email from 216 to 272. The two smallest have no
  // regime, so the division follows the year's fields more closely.
  const Cas cas[] = {
      {V(12, 0, 9, 2), 336, {108, 124, 144, 160, 168, 172, 176, 180, 184, 188, 209, 210, 262, 268, 272}},
      {V(12, 0, 6, 0), 280, {56, 64, 88, 104, 112, 116, 120, 124, 128, 132, 153, 154, 206, 212, 216}},
      {V(12, 0, 1, 0), 160, {56, 64, 88, 104, 112, 116, 120, 124, 128, 132, 0, 0, 0, 0, 0}},
      {V(11, 0, 5, 0), 128, {56, 64, 88, 104, 112, 116, 0, 120, 124, 0, 0, 0, 0, 0, 0}},
      {V(10, 0, 0, 0), 120, {56, 64, 80, 96, 104, 108, 0, 112, 116, 0, 0, 0, 0, 0, 0}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.taille);
    const TDisposition& d = EG::Unite().DispositionDe(c.version);
    // The size is checked before the bytes are built, so a version matched to the wrong layout is
    // reported as such and not as a series of wrong fields.
    ASSERT_EQ(d.Taille, c.taille);
    const bool courant = c.taille == EG::TailleFichier;
    const Offsets& o = c.o;
    OctetsArticle f(c.taille);
    // The number, the name and the first name are at the same offsets in all five layouts, so they
    // need no entry in the table.
    f.Entier(0, 9).Texte(4, "MARTIN").Texte(30, "Léa");
    if (courant) {
      f.Texte(56, "Anne").Texte(82, "Marie").Texte(o.numero, "A0042");
    } else {
      // The older layouts keep the establishment number as an integer, and 7 is expected back as
      // the text 00007.
      f.Entier(o.numero, 7);
    }
    f.Entier(courant ? 120 : 60, IdentDans("RESPONSABLESELEVEGEP", jeu));
    f.Texte(o.national, "123456789AB").Reel(o.date, 40000.0).Octet(o.sexe, 1);
    f.Entier(o.annee, IdentDans("MEFGEP", mef)).Octet(o.redoublant, 1);
    // The test on 0 matters: writing at offset 0 would overwrite the record's own number instead
    // of skipping a missing field.
    if (o.regime) f.Entier(o.regime, IdentDans("REGIME", interne));
    f.Entier(o.division, IdentDans("DIVISIONGEP", division)).Entier(o.mef, IdentDans("MEFGEP", mef));
    if (o.telephone) f.Texte(o.telephone, "0601020304");
    if (o.sms) f.Octet(o.sms, 1);
    // The postal code is tied to the first address line: the layouts in the table have both or
    // neither.
    if (o.adresse1) f.Texte(o.adresse1, "1 rue Haute").Texte(o.codePostal, "69001");
    if (o.ville) f.Entier(o.ville, IdentDans("VILLE", ville));
    if (o.email) f.Texte(o.email, "lea@ecole.fr");
    TEleveGEP e{};
    ASSERT_TRUE(EG::Unite().Lire(d, f.data(), &e, 0, 0));
    EXPECT_EQ(e.Nom.str(), "MARTIN");
    EXPECT_EQ(e.Prenom.str(), "Léa");
    EXPECT_EQ(e.Prenom2.str(), courant ? "Anne" : "");
    EXPECT_EQ(e.NumeroDansEtablissement.str(), courant ? "A0042" : "00007");
    EXPECT_EQ(e.ResponsablesEleveGEP, jeu);
    EXPECT_EQ(e.NumeroNational.str(), "123456789AB");
    EXPECT_EQ(e.Date, 40000.0);
    EXPECT_TRUE(e.Sexe && e.Redoublant);
    EXPECT_EQ(e.MEFGEPInfoAnnee, mef);
    // A missing regime is read as the default one, not as 0, whereas a missing town is read as 0.
    EXPECT_EQ(e.Regime, o.regime ? interne : regimeParDefaut);
    // No byte is set for the exit regime in the records built here, so the default one has to come
    // from the reading.
    EXPECT_EQ(e.RegimeSortie, WinRegimeSortie::NumeroRegimeSortieParDefaut());
    EXPECT_EQ(e.DivisionGEP, division);
    EXPECT_EQ(e.MEFGEP, mef);
    EXPECT_EQ(e.Telephone.str(), o.telephone ? "0601020304" : "");
    EXPECT_EQ(e.AvecSMS, o.sms != 0);
    EXPECT_EQ(e.CodePostal.str(), o.adresse1 ? "69001" : "");
    EXPECT_EQ(e.Ville, o.ville ? ville : 0u);
    EXPECT_EQ(e.EMail.str(), o.email ? "lea@ecole.fr" : "");
    if (courant) {
      // Unlike Lire, Ecrire takes no layout, so the comparison makes sense only for a record of
      // the current size.
      std::vector<std::uint8_t> ecrit(EG::TailleFichier, 0);
      ASSERT_TRUE(EG::Unite().Ecrire(&e, ecrit.data(), 0, 1));
      EXPECT_EQ(ecrit, f.Octets());
    } else {
      // The establishment number of the older files: at least five digits,
      // none for 0.
      for (const auto& [entier, texte] :
           {std::pair{0u, ""}, std::pair{123456u, "123456"}, std::pair{42u, "00042"}}) {
        f.Entier(o.numero, entier);
        // The same student is read into again. It still holds 00007 when the integer 0 is read, so
        // the empty text shows that the field is replaced and not merely left alone.
        ASSERT_TRUE(EG::Unite().Lire(d, f.data(), &e, 0, 0));
        EXPECT_EQ(e.NumeroDansEtablissement.str(), texte);
      }
    }
    // A division that is no record leaves the student out; none is none.
    f.Entier(o.division, 999);
    EXPECT_FALSE(EG::Unite().Lire(d, f.data(), &e, 0, 0));
    // Putting 0 back also makes the record readable again, so the refusal checked next can come
    // from the regime alone.
    f.Entier(o.division, 0);
    ASSERT_TRUE(EG::Unite().Lire(d, f.data(), &e, 0, 0));
    EXPECT_EQ(e.DivisionGEP, 0u);
    // From 12 on, a regime that is none leaves it out too.
    if (o.regime) {
      f.Entier(o.regime, 0);
      EXPECT_FALSE(EG::Unite().Lire(d, f.data(), &e, 0, 0));
    }
  }
}

// The old format before version 10: the places of the old file's records;
// the division translated at once, the others once every section is read.
TEST_F(ElevesGEP, AStudentOfTheOldFormatNamesTheRecordsOfItsPlaces) {
  const std::uint32_t division = DivisionGEPDeTest("3E2"), mef = MEFGEP("3EME");
  ASSERT_TRUE(WinLieu::CreerLieu("Lyon"));
  const std::uint32_t lieu = WinLieu::Unite().NumeroCourant();
  WinTranslation::CreerSiAbsent();
  // These stand for what the other sections of the old file would have recorded: place 4 is the
  // division, place 2 the town of birth and place 3 the formation. They must be there before the
  // reading, since the division is translated during it.
  WinTranslation::MemoriserCorrespondance(WinDivisionGEP::Unite().Handle(), 4, division);
  WinTranslation::MemoriserCorrespondance(WinLieu::Unite().Handle(), 2, lieu);
  WinTranslation::MemoriserCorrespondance(WinMEFGEP::Unite().Handle(), 3, mef);
  OctetsArticle a(112), b(112), doublon(112);
  // Paul names place 2 at 80, formation 3 for the year at 96, division 4 at 104 and formation 3
  // again at 108. The checks below expect those to become lieu, mef, division and mef.
  a.Texte(0, "DURAND").Texte(26, "Paul").Texte(52, "N1").Reel(72, 39000.0).Entier(80, 2);
  a.Entier(84, 0).Octet(88, 0).Entier(96, 3).Octet(100, 1).Entier(104, 4).Entier(108, 3);
  // A division, a place and formations of no record: none.
  b.Texte(0, "DURAND").Texte(26, "Léa").Reel(72, 39000.0).Entier(80, 9).Entier(104, 8).Entier(108, 7);
  // Same name, first name and date as Paul, which is a student's key, so this record cannot become
  // a third student.
  doublon.Texte(0, "DURAND").Texte(26, "Paul").Reel(72, 39000.0);
  LireAncienFormat(Fichier("Ancien.ZEM"), V(9, 0, 0, 0), {a, b, doublon},
                   [](TFluxFichier& flux, std::uint32_t n, bool garder) {
                     EG::LireElevesGEPAncienFormat(flux, n, garder);
                   });
  // The place and the two formations are compared with record numbers below, so this must run
  // first. Paul's formation 3 becomes mef, while Léa's 7 matches nothing and becomes 0.
  EG::TraduireReferencesElevesGEP();
  ASSERT_EQ(EG::NombreDElevesGEP(), 2u);
  ASSERT_TRUE(EG::AllerAuEleveGEPDeNom("DURAND", "Paul", 39000.0));
  const std::uint32_t paul = EG::Unite().NumeroCourant();
  EXPECT_EQ(EG::DivisionGEPEleveGEPCourant(), division);
  EXPECT_EQ(EG::LieuEleveGEPCourant(), lieu);
  EXPECT_EQ(EG::MEFGEPInfoAnneeEleveGEPCourant(), mef);
  EXPECT_EQ(EG::MEFGEPEleveGEPCourant(), mef);
  EXPECT_TRUE(EG::RedoublantEleveGEPCourant());
  EXPECT_EQ(EG::RegimeEleveGEPCourant(), WinRegime::NumeroRegimeParDefaut());
  // The text N1 at offset 52 of the old record is not taken as the establishment number.
  EXPECT_EQ(EG::NumeroDansEtablissementEleveGEPCourant(), "");
  ASSERT_TRUE(EG::AllerAuEleveGEPDeNom("DURAND", "Léa", 39000.0));
  // Adding the four unsigned numbers checks them together: the sum is 0 when all of them are 0.
  EXPECT_EQ(EG::DivisionGEPEleveGEPCourant() + EG::LieuEleveGEPCourant() +
                EG::MEFGEPEleveGEPCourant() + EG::MEFGEPInfoAnneeEleveGEPCourant(),
            0u);
  // The second record of Paul's names stands for him.
  EXPECT_EQ(UniteTable::CopieDans("ELEVEGEP", 3, 0), paul);
}

// ---- Lookups, setters, texts

TEST_F(ElevesGEP, AStudentIsRecognisedByItsNumberAndTwoOfItsNameFirstNameAndDate) {
  // The two names differ by an accent alone, and the lookup ignores accents. The establishment
  // number is what tells these students apart.
  ASSERT_NE(Eleve("LEFÈVRE", "Élodie", 40100.0, "00042"), 0u);
  ASSERT_NE(Eleve("LEFEVRE", "Zoé", 40200.0, "00043"), 0u);
  struct Cas {
    const char* quoi;
    const char* numero;
    const char* nom;
    const char* prenom;
    TDateTime date;
    bool trouve;
  };
  // The number must match, then two of the three others. LEFEBVRE still passes on first name and
  // date, and a date of 1.0 passes on the two names. DUPONT Marc has the date alone and is
  // refused. With 00044 all three agree, and the student is still not found.
  const Cas cas[] = {
      {"the same", "00042", "LEFÈVRE", "Élodie", 40100.0, true},
      {"accents and case", "00042", "Lefevre", "ELODIE", 40100.0, true},
      {"the name wrong", "00042", "LEFEBVRE", "Elodie", 40100.0, true},
      {"the date wrong", "00042", "lefèvre", "elodie", 1.0, true},
      {"only the date", "00042", "DUPONT", "Marc", 40100.0, false},
      {"only the name", "00042", "LEFEVRE", "Marc", 1.0, false},
      {"another number", "00044", "LEFÈVRE", "Élodie", 40100.0, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    EXPECT_EQ(EG::AllerAuEleveGEPDeNumeroEtNom(c.numero, c.nom, c.prenom, c.date), c.trouve);
    if (c.trouve) {
      EXPECT_EQ(EG::NumeroDansEtablissementEleveGEPCourant(), "00042");
    }
  }
  EXPECT_TRUE(EG::AllerAuEleveGEPDeNumeroDansEtablissement("00043"));
  EXPECT_EQ(EG::PrenomEleveGEPCourant(), "Zoé");
}

// Names and birth date are a student's key; the references are taken only
// when they name a record (the regime never none, the town as any other).
TEST_F(ElevesGEP, TheSettersOfAStudentsReferencesRefuseWhatIsNoRecord) {
  const std::uint32_t a = Eleve("MARTIN", "Léa", 40000.0), b = Eleve("MARTIN", "Paul", 40000.0);
  // The product is 0 if either insertion was refused, so one assertion covers both.
  ASSERT_NE(a * b, 0u);
  // Name, first name and date are those of an existing student, and the helper turns the refusal
  // into 0.
  EXPECT_EQ(Eleve("MARTIN", "Léa", 40000.0), 0u);
  // Whatever the buffer held, a student inserted has the default exit regime.
  TEleveGEP* e = EG::Unite().Tampon();
  EG::InitialiserEleveGEP(*e);
  e->Nom = "ROUX";
  // The 0 is set after the initialisation, so the default found afterwards can only have been
  // given by the insertion.
  e->RegimeSortie = 0;
  ASSERT_TRUE(EG::InsererEleveGEPCourant());
  EXPECT_EQ(EG::RegimeSortieEleveGEP(EG::Unite().NumeroCourant()),
            WinRegimeSortie::NumeroRegimeSortieParDefaut());
  // The insertion of ROUX made that student current; the setters below are meant for Paul.
  ASSERT_TRUE(EG::AllerAuEleveGEP(b));
  // Paul has Léa's name and date, so this first name would give two students the same key. The
  // second first name is not part of the key and accepts the same text.
  EXPECT_FALSE(EG::ModifierPrenomEleveGEPCourant("Léa"));
  EXPECT_TRUE(EG::ModifierPrenom2EleveGEPCourant("Léa"));
  const std::uint32_t ville = Ville("LYON");
  EXPECT_FALSE(EG::ModifierVilleEleveGEPCourant(ville + 50));
  // A refused setter leaves the field as it was, here without a town.
  EXPECT_EQ(EG::VilleEleveGEPCourant(), "");
  EXPECT_TRUE(EG::ModifierVilleEleveGEPCourant(ville));
  EXPECT_EQ(EG::VilleEleveGEPCourant(), "LYON");
  // The town accepts 0 as none, but the regime, tried next, does not: a student must have one.
  EXPECT_TRUE(EG::ModifierVilleEleveGEPCourant(0));
  EXPECT_FALSE(EG::ModifierRegimeEleveGEPCourant(0));
  EXPECT_FALSE(EG::ModifierDivisionGEPEleveGEPCourant(77));
  EXPECT_FALSE(EG::ModifierMEFGEPEleveGEPCourant(77));
  EXPECT_FALSE(EG::ModifierResponsablesEleveGEPEleveGEP(b, 77));
  // The division 0 would be acceptable; the call fails because there is no student 999.
  EXPECT_FALSE(EG::ModifierDivisionGEPEleveGEP(999, 0));
  EXPECT_TRUE(EG::ModifierDivisionGEPEleveGEP(b, DivisionGEPDeTest("2NDE1")));
  // Only the names are looked up and no command is run. The codes are written out in full, so
  // renumbering a command would show here.
  EXPECT_EQ(WinTraitement::NomCommande(0x804A0226), "CM_MODIFIER_VILLE_ELEVEGEP");
  EXPECT_EQ(WinTraitement::NomCommande(0x804A0206),
            "CM_MODIFIER_NUMERORESPONSABLESELEVEGEP_ELEVEGEP");
  EXPECT_EQ(WinTraitement::NomCommande(0x804A0212), "CM_MODIFIER_MEFGEPINFOANNEE_ELEVEGEP");
  EXPECT_EQ(WinTraitement::NomCommande(0x804A0302), "CM_SUPPRIMER_TOUS_LES_ELEVESGEP");
  EXPECT_EQ(WinTraitement::NomCommande(0x804A0300), "CM_SUPPRIMER_ELEVEGEP");
  EXPECT_EQ(WinTraitement::NomCommande(0x804A0000), "CM_CREER_ELEVESGEP_PAR_DEFAUT");
  ASSERT_TRUE(EG::ModifierNumeroDansEtablissementEleveGEPCourant("00012"));
  EXPECT_EQ(EG::DecrireEleveGEPCourant({3, 7}, "", 0, false, false),
            "EleveGEP : Nom = 'MARTIN'; NumeroDansEtablissement = 00012;");
  // The items of several fields give their references as numbers, or as
  // Idents when asked.
  WinLieu::Unite().FixerDernierIdent(30);
  // The last Ident was set to 30, so Lyon receives 31. That gives it an Ident known in advance,
  // which the description asked for in Idents must show.
  ASSERT_TRUE(WinLieu::CreerLieu("Lyon"));
  const std::uint32_t lieu = WinLieu::Unite().NumeroCourant();
  ASSERT_TRUE(EG::ModifierLieuEleveGEPCourant(lieu));
  ASSERT_TRUE(EG::ModifierSexeEleveGEPCourant(true));
  // Item 10 covers the date, the place, the nationality and the sex, and item 11 the year's
  // formation and the repeated year. The day count 40000, counted from 30 December 1899, is 6 July
  // 2009.
  EXPECT_EQ(EG::DecrireEleveGEPCourant({10, 11}, "", 0, false, false),
            "EleveGEP : Date = 06/07/2009; Lieu = " + std::to_string(lieu) +
                "; Nationalite = 0; Sexe = F; InfoAnneeMEFGEP = 0; Redoublant = Faux;");
  EXPECT_EQ(EG::DecrireEleveGEPCourant({10}, "", 0, true, false),
            "EleveGEP : Date = 06/07/2009; Lieu = 31; Nationalite = 0; Sexe = F;");
  EXPECT_TRUE(EG::VerifierTableEleveGEP(true, true));
}

// Each check of a damaged student: its message, and the value it mends the
// field to.
TEST_F(ElevesGEP, TheChecksOfAStudentMendItsReferences) {
  reponses_.ReponseParDefaut(1);
  const std::uint32_t regime = WinRegime::NumeroRegimeParDefaut();
  const std::uint32_t sortie = WinRegimeSortie::NumeroRegimeSortieParDefaut();
  struct Cas {
    // A pointer to the member lets one loop damage, check and reread any of the nine references.
    std::uint32_t TEleveGEP::*champ;
    const char* message;
    std::uint32_t corrige;
  };
  // Seven references are mended to 0. The two regimes go to their default record instead, as a
  // student is never without one. The wording for the town differs from the others, and the
  // messages are compared exactly.
  const Cas cas[] = {
      {&TEleveGEP::ResponsablesEleveGEP, "NumeroResponsablesEleveGEP incorrect pour l'eleveGEP ", 0},
      {&TEleveGEP::Lieu, "NumeroLieu incorrect pour l'eleveGEP ", 0},
      {&TEleveGEP::Nationalite, "Nationalite incorrect pour l'eleveGEP ", 0},
      {&TEleveGEP::MEFGEPInfoAnnee, "InfoAnnee.NumeroMEF incorrect pour l'eleveGEP ", 0},
      {&TEleveGEP::DivisionGEP, "NumeroDivision incorrect pour l'eleveGEP ", 0},
      {&TEleveGEP::MEFGEP, "NumeroMEF incorrect pour l'eleveGEP ", 0},
      {&TEleveGEP::Regime, "NumeroRegime incorrect pour l'eleveGEP ", regime},
      {&TEleveGEP::RegimeSortie, "NumeroRegimeSortie incorrect pour l'eleveGEP ", sortie},
      {&TEleveGEP::Ville, "NumeroVille incorrect pour le EleveGEP ", 0},
  };
  // One student serves all the rows. This works because each row ends with its field mended, so
  // the next has a single fault to find.
  const std::uint32_t eleve = Eleve("MARTIN", "Léa", 40000.0);
  for (const Cas& c : cas) {
    const std::string message = c.message;
    SCOPED_TRACE(message);
    ASSERT_TRUE(AbimerReference("ELEVEGEP", eleve, OctetsFichier::Decalage(c.champ)));
    // The check looks at the current student, so the test moves to the damaged one again before
    // each call.
    ASSERT_TRUE(EG::AllerAuEleveGEP(eleve));
    // This pass reports without mending: its message is read just below, and the next pass still
    // finds the fault.
    EXPECT_FALSE(EG::VerifierEleveGEPCourant(false, true));
    ASSERT_FALSE(Textes().empty());
    // Only the beginning is compared; what the message goes on to say about the student is left
    // unchecked.
    EXPECT_EQ(Textes().back().substr(0, message.size()), message);
    ASSERT_TRUE(EG::AllerAuEleveGEP(eleve));
    // Mending still answers false, because a fault was found. The answer turns true on the
    // following check, once nothing is left to mend.
    EXPECT_FALSE(EG::VerifierEleveGEPCourant(true, false));
    EXPECT_EQ(EG::Unite().Valeur(eleve, c.champ), c.corrige);
    ASSERT_TRUE(EG::AllerAuEleveGEP(eleve));
    EXPECT_TRUE(EG::VerifierEleveGEPCourant(false, false));
  }
  // Mending changes fields and never removes the student, even after nine faults.
  EXPECT_EQ(EG::NombreDElevesGEP(), 1u);
}

// ---- Deletions

// A student's deletion takes it from the base's students and takes its
// options and groups with it; its guardians stay. What it names takes
// itself from it when deleted.
TEST_F(ElevesGEP, TheDeletionsReachTheStudentsAndWhatTheyName) {
  namespace ME = WinRelationMatiereEleveGEP;
  namespace GE = WinRelationGroupeEleveGEP;
  TMatiereGEP* m = WinMatiereGEP::Unite().Tampon();
  WinMatiereGEP::InitialiserMatiereGEP(*m);
  m->Code = "0613";
  ASSERT_TRUE(WinMatiereGEP::InsererMatiereGEPCourante());
  const std::uint32_t maths = WinMatiereGEP::Unite().NumeroCourant();
  const std::uint32_t groupe = Groupe("G1"), autreGroupe = Groupe("G2");
  const std::uint32_t lea = Eleve("MARTIN", "Léa", 40000.0), paul = Eleve("MARTIN", "Paul", 40000.0);
  ASSERT_TRUE(WinResponsablesEleveGEP::CreerResponsablesEleveGEP(1200));
  const std::uint32_t jeu = WinResponsablesEleveGEP::Unite().NumeroCourant();
  // Léa and Paul share the guardians, the subject and the first group, so deleting Léa shows
  // whether something of Paul's goes with her.
  for (const std::uint32_t e : {lea, paul}) {
    ASSERT_TRUE(EG::ModifierResponsablesEleveGEPEleveGEP(e, jeu));
    ASSERT_TRUE(ME::CreerRelationMatiereEleveGEP(1, e, maths));
    ASSERT_TRUE(GE::CreerRelationGroupeEleveGEP(e, groupe));
  }
  // Léa now has two options and two groups, and Paul one of each. The counts should go from 3 to
  // 1: a count of 2 would mean that only her first link was removed.
  ASSERT_TRUE(ME::CreerRelationMatiereEleveGEP(2, lea, maths));
  ASSERT_TRUE(GE::CreerRelationGroupeEleveGEP(lea, autreGroupe));
  // Two of the base's students name the same imported one, so that the deletion has more than one
  // reference to clear.
  const std::uint32_t a = EleveDeTest("MARTIN", "Léa"), b = EleveDeTest("MARTIN", "Lou");
  ASSERT_TRUE(WinEleve::ModifierEleveGEPEleve(a, lea));
  ASSERT_TRUE(WinEleve::ModifierEleveGEPEleve(b, lea));
  ASSERT_TRUE(EG::SupprimerEleveGEP(lea, false));
  EXPECT_EQ(WinEleve::Unite().Valeur(a, &TEleve::EleveGEP) +
                WinEleve::Unite().Valeur(b, &TEleve::EleveGEP),
            0u);
  EXPECT_EQ(ME::NombreDeRelationsMatiereEleveGEP(), 1u);
  EXPECT_EQ(GE::NombreDeRelationsGroupeEleveGEP(), 1u);
  // Léa is gone but the set of guardians is not: Paul still names it, and it is used again further
  // down.
  EXPECT_TRUE(WinResponsablesEleveGEP::ExisteResponsablesEleveGEP(jeu));
  // A base's student takes its GEP student with it.
  ASSERT_TRUE(WinEleve::ModifierEleveGEPEleve(a, paul));
  // The cascade is not the same in both directions. Deleting an imported student clears the
  // reference in the base's students, whereas deleting a base's student deletes the imported one,
  // and with it Paul's last option and group.
  ASSERT_TRUE(WinEleve::SupprimerEleve(a, false));
  EXPECT_FALSE(EG::ExisteEleveGEP(paul));
  EXPECT_EQ(ME::NombreDeRelationsMatiereEleveGEP() + GE::NombreDeRelationsGroupeEleveGEP(), 0u);

  // The set of guardians, the division and the formations it names.
  const std::uint32_t division = DivisionGEPDeTest("2NDE1"), mef = MEFGEP("2NDE");
  const std::uint32_t zoe = Eleve("ROUX", "Zoé", 40000.0);
  ASSERT_TRUE(EG::AllerAuEleveGEP(zoe));
  ASSERT_TRUE(EG::ModifierResponsablesEleveGEPEleveGEPCourant(jeu));
  ASSERT_TRUE(EG::ModifierDivisionGEPEleveGEPCourant(division));
  ASSERT_TRUE(EG::ModifierMEFGEPEleveGEPCourant(mef));
  // The same formation is put in both fields, so that one deletion has to clear the two.
  ASSERT_TRUE(EG::ModifierMEFGEPInfoAnneeEleveGEPCourant(mef));
  ASSERT_TRUE(WinResponsablesEleveGEP::SupprimerResponsablesEleveGEP(jeu, false));
  EXPECT_EQ(EG::ResponsablesEleveGEPEleveGEP(zoe), 0u);
  ASSERT_TRUE(WinDivisionGEP::SupprimerDivisionGEP(division, false));
  EXPECT_EQ(EG::DivisionGEPEleveGEP(zoe), 0u);
  ASSERT_TRUE(WinMEFGEP::SupprimerMEFGEP(mef, false));
  EXPECT_EQ(EG::MEFGEPEleveGEP(zoe) + EG::MEFGEPInfoAnneeEleveGEP(zoe), 0u);
  // Losing the guardians, the division and the formations empties the fields but leaves the
  // student in place.
  EXPECT_TRUE(EG::ExisteEleveGEP(zoe));
  EG::SupprimerTousLesElevesGEP();
  EXPECT_EQ(EG::NombreDElevesGEP(), 0u);
}

// The tables a student names mark the records it uses, and their deletions
// take themselves from it (the regime giving the default one).
TEST_F(ElevesGEP, ThePlacesCountriesTownsAndRegimesAStudentNamesKnowItAndLeaveIt) {
  const std::uint32_t eleve = Eleve("MARTIN", "Léa", 40000.0);
  ASSERT_TRUE(WinLieu::CreerLieu("Lyon"));
  const std::uint32_t lieu = WinLieu::Unite().NumeroCourant();
  ASSERT_TRUE(WinPays::CreerPays("Italie", "italienne", "IT"));
  const std::uint32_t pays = WinPays::Unite().NumeroCourant();
  const std::uint32_t ville = Ville("LYON");
  ASSERT_TRUE(WinRegime::CreerRegime("Interne du lycée"));
  const std::uint32_t regime = WinRegime::Unite().NumeroCourant();
  // A field is named twice: champ is the identifier given to Modifier, and membre the member from
  // which the value is read back.
  struct Cas {
    const char* table;
    std::uint32_t numero;
    std::uint8_t champ;
    std::uint32_t TEleveGEP::*membre;
    int bit;
    std::uint32_t apres;
  };
  // The deleted place, country and town leave 0 behind. A deleted regime leaves the default one,
  // which is why the row uses a regime created for the test and not the default itself.
  const Cas cas[] = {
      {"LIEU", lieu, EG::ChampLieu, &TEleveGEP::Lieu, WinLieu::BitElevesGEP, 0},
      {"PAYS", pays, EG::ChampNationalite, &TEleveGEP::Nationalite, WinPays::BitElevesGEP, 0},
      {"VILLE", ville, EG::ChampVille, &TEleveGEP::Ville, WinVille::BitElevesGEP, 0},
      {"REGIME", regime, EG::ChampRegime, &TEleveGEP::Regime, WinRegime::BitElevesGEP,
       WinRegime::NumeroRegimeParDefaut()},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.table);
    ASSERT_TRUE(EG::AllerAuEleveGEP(eleve));
    ASSERT_TRUE(EG::Unite().Modifier(c.champ, c.numero));
    // The table is found by its name, so the same steps run on four different tables through their
    // common interface.
    TUniteTable& table = *UniteTable::Trouver(c.table);
    ASSERT_TRUE(table.AllerA(c.numero));
    // The mask keeps the bit of the imported students alone, so a use by another table cannot make
    // this pass. It must be asked before the deletion, while the record is still there to be
    // current.
    EXPECT_NE(table.Utilisations(1u << c.bit), 0u);
    ASSERT_TRUE(table.Supprimer(c.numero, false));
    EXPECT_EQ(EG::Unite().Valeur(eleve, c.membre), c.apres);
  }
}

// ---- Merge

// A merged student whose names and date the target holds is that student:
// the links merged after it name it. Its town is the target's copy, none
// when there is none (never the source's number).
TEST_F(ElevesGEP, AMergedStudentAlreadyThereIsTheTargetsAndItsTownIsTranslated) {
  namespace GE = WinRelationGroupeEleveGEP;
  // This student has the same name, first name and date as the Léa of the source, so the merge
  // must match the two.
  const std::uint32_t existant = Eleve("MARTIN", "Léa", 40000.0);
  // The target's LYON is not the source's number.
  ASSERT_NE(Ville("PARIS"), 0u);
  // PARIS was created first here, while LYON comes first in the source. The two LYON therefore
  // have different numbers, and a number copied without translation would be seen.
  const std::uint32_t lyonCible = Ville("LYON");
  // From here on the records are created in base 1, the source, until base 0 is made current
  // again.
  bases_.Nouvelle(1);
  const std::uint32_t lyon = Ville("LYON");
  const std::uint32_t lea = Eleve("MARTIN", "Léa", 40000.0);
  const std::uint32_t paul = Eleve("MARTIN", "Paul", 40000.0);
  // This link names the source's Léa. After the merge it must name the target's student, even
  // though she was not added.
  ASSERT_TRUE(GE::CreerRelationGroupeEleveGEP(lea, Groupe("G1")));
  ASSERT_TRUE(EG::ModifierVilleEleveGEP(lea, lyon));
  // A town number that names no town of the source.
  ASSERT_TRUE(AbimerReference("ELEVEGEP", paul, OctetsFichier::Decalage(&TEleveGEP::Ville)));
  NetBase::BaseCourante = 0;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  // Léa was already there and Paul is new, which makes two and not three.
  EXPECT_EQ(EG::NombreDElevesGEP(), 2u);
  ASSERT_TRUE(EG::AllerAuEleveGEPDeNom("MARTIN", "Paul", 40000.0));
  // The number itself is read here, not the town's name, so a leftover number that names no town
  // could not pass for an empty one.
  EXPECT_EQ(EG::Unite().Tampon()->Ville, 0u);
  ASSERT_EQ(GE::NombreDeRelationsGroupeEleveGEP(), 1u);
  std::uint32_t vu = 0;
  GE::ParcourirRelationsGroupeEleveGEP(0, [&vu] {
    vu = GE::EleveGEPRelationGroupeEleveGEPCourante();
    // Returning true stops the walk at the first link; the assertion above made sure there is just
    // one.
    return true;
  });
  EXPECT_EQ(vu, existant);
  // A student new to the target takes the target's copy of its town.
  NetBase::BaseCourante = 1;
  ASSERT_TRUE(EG::AllerAuEleveGEP(lea));
  // Renaming her in the source gives her a key the target does not hold, so the second merge
  // inserts her instead of matching her. Her town then has to be translated to lyonCible.
  ASSERT_TRUE(EG::ModifierNomEleveGEPCourant("ROUX"));
  NetBase::BaseCourante = 0;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  ASSERT_TRUE(EG::AllerAuEleveGEPDeNom("ROUX", "Léa", 40000.0));
  EXPECT_EQ(EG::Unite().Tampon()->Ville, lyonCible);
  // Base 1 is released once base 0 is current again, so the current base is not the one being
  // freed.
  bases_.Liberer(1);
}

// ---- The base's students

// A student read from a file before 12.0.7 takes its GEP student's
// establishment number.
TEST_F(ElevesGEP, AnOlderStudentTakesTheEstablishmentNumberOfItsGEPStudent) {
  const std::uint32_t gep = Eleve("MARTIN", "Léa", 40000.0, "00042");
  // The two passes build the same record except for the link at offset 140. The name and date
  // match the imported student both times, so the empty number of the second pass shows that the
  // link gives the number, not a likeness of names.
  for (const bool avecGEP : {true, false}) {
    SCOPED_TRACE(avecGEP);
    const TDisposition& d = WinEleve::Unite().DispositionDe(V(12, 0, 6, 0));
    ASSERT_EQ(d.Taille, 296u);
    OctetsArticle f(296);
    f.Entier(0, 5).Texte(4, "MARTIN").Texte(30, "Léa").Reel(80, 40000.0);
    // The regime, the exit regime and the formation are given their default records in both
    // passes, so they play no part in the difference.
    f.Entier(112, IdentParDefautDe("REGIME")).Entier(116, IdentParDefautDe("REGIMESORTIE"));
    f.Entier(104, IdentParDefautDe("MEF"));
    if (avecGEP) f.Entier(140, IdentDans("ELEVEGEP", gep));
    TEleve e{};
    ASSERT_TRUE(WinEleve::Unite().Lire(d, f.data(), &e, 0, 0));
    EXPECT_EQ(e.NumeroDansEtablissement.str(), avecGEP ? "00042" : "");
  }
}

}  // namespace
}  // namespace zem::tests::elevesgep
