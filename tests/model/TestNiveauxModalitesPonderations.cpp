// The levels, modalities and weightings of a base: the records of a new
// base and their protection, the file layouts, the level of a national code,
// weighting arithmetic, what the deletion of each does to the records that
// name it, and their merge by label, code and value.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "BaseDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "ParametresDeTest.h"
#include "TablesDeReference.h"
#include "framework/Garde.h"
#include "generateur/Generateur.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinFusionBases.h"
#include "model/relations/WinNomenclature.h"
#include "model/relations/WinRelationNomenclatureNiveau.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "store/WinFusion.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

using Textes = std::vector<std::string>;

// These tests check the levels, modalities and weightings of a school base through the units that
// hold them. Each test starts on a freshly created base, and once it ends the list of
// WinTraitement commands must be empty. Creating a record, or going to one, makes it current, and
// the calls named after the current record act on it, so the order of the steps matters. Tests
// therefore keep a record's number before they create the next of its kind. Most setup steps are
// ASSERTs, because the later checks mean nothing without their records.
class NiveauxModalitesPonderations : public ::testing::Test {
 protected:
  void SetUp() override { bases_.Nouvelle(); }
  void TearDown() override { EXPECT_TRUE(WinTraitement::Commandes().empty()); }

  // Collects the values in the order the walk meets the records, not sorted, so comparisons check
  // the order too. The callback returns false to go on to the next record; true would end the
  // walk. Each record is read from the unit's shared buffer, which the walk refills.
  static std::vector<std::int32_t> Valeurs() {
    std::vector<std::int32_t> v;
    WinPonderation::ParcourirPonderations(0, [&] {
      v.push_back(WinPonderation::Unite().Tampon()->Valeur);
      return false;
    });
    return v;
  }

  // Declared before bases_, so it is built first and destroyed last: the scripted answers exist
  // for the whole life of the bases.
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
};

// Pins the numbers as well as the contents. Other tests here rely on them, for example level 3
// being "4ème" and level 7 "Terminale".
TEST_F(NiveauxModalitesPonderations, ANewBaseHoldsTheSevenLevelsTwoModalitiesAndSevenWeightings) {
  EXPECT_EQ(LibellesDe(WinNiveau::Unite()),
            (Textes{"6ème", "5ème", "4ème", "3ème", "2nde", "1ère", "Terminale"}));
  for (std::uint32_t n = 1; n <= 7; ++n) EXPECT_EQ(WinNiveau::IdentNiveau(n), n);
  EXPECT_EQ(WinNiveau::NumeroNiveauParDefaut(), 0u) << "no level stands for none";
  EXPECT_FALSE(WinNiveau::AllerAuNiveauParDefaut());
  ASSERT_EQ(WinModalite::NombreDeModalites(), 2u);
  EXPECT_EQ(WinModalite::CodeModalite(1), "");
  EXPECT_EQ(WinModalite::CodeModalite(2), "CG");
  EXPECT_EQ(WinModalite::NumeroModaliteParDefaut(), 2u);
  // The values are in thousandths and in record order: 1000 comes first, which makes the default
  // weighting record 1, and 500 comes last although it is the smallest.
  EXPECT_EQ(Valeurs(), (std::vector<std::int32_t>{1000, 1250, 750, 1500, 1750, 2000, 500}));
  for (std::uint32_t n = 1; n <= 7; ++n) EXPECT_EQ(WinPonderation::IdentPonderation(n), n);
  EXPECT_EQ(WinPonderation::NumeroPonderationParDefaut(), 1u);
  // Four numbers in the set go with four printed parts: N°, Ident, Valeur and DepuisSTSWEB. The
  // value 1250 is printed as 1,250 whatever the locale of the test.
  EXPECT_EQ(WinPonderation::DecrirePonderation(2, {0, 2, 3, 4}, "", 0, false, false),
            "Ponderation : N°2; Ident = 2; Valeur = 1,250; DepuisSTSWEB = Faux;");
  EXPECT_EQ(WinModalite::DecrireModalite(2, {3, 4, 5}, "", 0, false, false),
            "Modalite : ModaliteGEP = 0; Code = 'CG'; Libelle = '';");
  // A number without a record gives a text that says so, instead of an empty string or the fields
  // of the current level.
  EXPECT_EQ(WinNiveau::DecrireNiveau(99, {3}, "", 0, false, false), "Niveau N°99 inconnu");
  // A new course takes the default weighting and modality.
  ASSERT_TRUE(WinCours::CreerCours(WinCours::Enseignement, WinMatiere::NumeroMatiereParDefaut(),
                                   WinPonderation::NumeroPonderationParDefaut()));
  // CreerCours was given no modality, so the 2 comes from the default, the record whose code is
  // "CG".
  EXPECT_EQ(WinCours::Unite().Tampon()->Modalite, 2u);
}

// A refused change is reported by a false result. Each group first tries the protected record,
// then does the same to an ordinary one, which shows that the refusal comes from the protection
// and not from the call itself.
TEST_F(NiveauxModalitesPonderations, TheProtectedRecordsKeepTheirKeyUnlessForced) {
  // The seven levels: neither relabelled nor deleted; another level may.
  ASSERT_TRUE(WinNiveau::AllerAuNiveau(3));
  EXPECT_TRUE(WinNiveau::EstNiveauCourantParDefaut());
  EXPECT_FALSE(WinNiveau::ModifierLibelleNiveauCourant("Quatrième"));
  EXPECT_FALSE(WinNiveau::SupprimerNiveauCourant(false));
  // The level "4ème" exists, so the comparison has to fold accented letters too: È against è.
  EXPECT_FALSE(WinNiveau::CreerNiveau("4ÈME")) << "a label of another case is taken";
  ASSERT_TRUE(WinNiveau::CreerNiveau("CAP 1ère année"));
  // The label is cut to ten characters when stored, with è counted as one: "CAP 1ère année" keeps
  // everything up to the first letter of its last word.
  EXPECT_EQ(WinNiveau::LibelleNiveauCourant(), "CAP 1ère a");
  EXPECT_FALSE(WinNiveau::EstNiveauCourantParDefaut());
  EXPECT_TRUE(WinNiveau::ModifierLibelleNiveauCourant("CAP1"));
  // The level is an ordinary one now, so this refusal is due to the label alone: level 7 already
  // holds "Terminale".
  EXPECT_FALSE(WinNiveau::ModifierLibelleNiveauCourant("terminale"));
  EXPECT_TRUE(WinNiveau::SupprimerNiveauCourant(false));
  ASSERT_TRUE(WinNiveau::AllerAuNiveau(7));
  // The argument true lifts the protection that made the same call fail for level 3 above.
  EXPECT_TRUE(WinNiveau::SupprimerNiveauCourant(true)) << "forced";
  // The default modality: its label and GEP modality change, its code not.
  ASSERT_TRUE(WinModalite::AllerALaModaliteParDefaut());
  EXPECT_FALSE(WinModalite::ModifierCodeModaliteCourante("XX"));
  EXPECT_TRUE(WinModalite::ModifierLibelleModaliteCourante("Cours général"));
  EXPECT_EQ(WinModalite::LibelleModaliteCourante(), "Cours général");
  EXPECT_FALSE(WinModalite::SupprimerModaliteCourante(false));
  EXPECT_FALSE(WinModalite::CreerModalite(0, "cg", "")) << "a code of another case is taken";
  EXPECT_FALSE(WinModalite::CreerModalite(99, "AP", "")) << "no such GEP modality";
  // A GEP modality of 0 stands for none and is accepted, while 99 just above had to name an
  // existing one.
  ASSERT_TRUE(WinModalite::CreerModalite(0, "AP", "Accompagnement"));
  EXPECT_TRUE(WinModalite::ModifierCodeModaliteCourante("AC"));
  // Finds the record by its new code, whatever the case, so the change above has reached the
  // search as well.
  EXPECT_TRUE(WinModalite::AllerALaModaliteDeCode("ac"));
  // The weighting 1000: its flag changes, its value not.
  ASSERT_TRUE(WinPonderation::AllerALaPonderationParDefaut());
  // No record holds 1100 yet, so only the protection of the default weighting can refuse it.
  EXPECT_FALSE(WinPonderation::ModifierValeurPonderationCourante(1100));
  EXPECT_TRUE(WinPonderation::ModifierDepuisSTSWEBPonderationCourante(true));
  EXPECT_FALSE(WinPonderation::SupprimerPonderationCourante(false));
  EXPECT_FALSE(WinPonderation::CreerPonderation(750, true)) << "one record per value";
  ASSERT_TRUE(WinPonderation::CreerPonderation(1100, true));
  // Here the record is free to change but 2000 belongs to another weighting. The next call takes
  // 1200, which nobody holds, and succeeds.
  EXPECT_FALSE(WinPonderation::ModifierValeurPonderationCourante(2000));
  EXPECT_TRUE(WinPonderation::ModifierValeurPonderationCourante(1200));
  EXPECT_EQ(WinPonderation::ValeurPonderation(WinPonderation::Unite().NumeroCourant()), 1200);
}

// The rest of the code is ignored: "4A" gives level 3 and "1S" level 6. The letter T is accepted
// in both cases, and an empty code or another first character, such as the 7 or the C of "CAP",
// gives 0.
TEST_F(NiveauxModalitesPonderations, ANationalLevelCodeNamesALevelByItsFirstCharacter) {
  struct Cas {
    const char* code;
    std::uint32_t niveau;
  };
  const Cas cas[] = {{"6", 1}, {"5EME", 2}, {"4A", 3}, {"3", 4}, {"2NDE", 5}, {"1S", 6},
                     {"T", 7}, {"tle", 7},  {"", 0},   {"7", 0}, {"CAP", 0}};
  for (const Cas& c : cas) EXPECT_EQ(WinNiveau::NumeroNiveauDeCode(c.code), c.niveau) << c.code;
  // A level relabelled away from its text is no longer found.
  ASSERT_TRUE(WinNiveau::AllerAuNiveau(2));
  // Level 2 is one of the seven protected levels, so its deletion has to be forced.
  ASSERT_TRUE(WinNiveau::SupprimerNiveauCourant(true));
  // The first character alone is not enough: the level it stands for must still be in the table,
  // otherwise the answer is 0 and not a neighbouring level.
  EXPECT_EQ(WinNiveau::NumeroNiveauDeCode("5"), 0u);
  // A new class takes the level of its name; a new group the first year's.
  ASSERT_TRUE(WinClasse::CreerClasse("4B"));
  // "4B" begins with 4, which leads to "4ème", record 3. "BTS" below begins with no known
  // character, so that class is created all the same, with level 0.
  EXPECT_EQ(WinClasse::NumeroNiveauClasse(WinClasse::Unite().NumeroCourant()), 3u);
  ASSERT_TRUE(WinClasse::CreerClasse("BTS"));
  EXPECT_EQ(WinClasse::NumeroNiveauClasse(WinClasse::Unite().NumeroCourant()), 0u);
  ASSERT_TRUE(WinGroupe::CreerGroupe("Latin"));
  EXPECT_EQ(WinGroupe::Unite().Tampon()->Niveau, 1u);
}

// The result is n times v divided by 1000. 90 at 1250 is 112.5 and gives 113, -90 gives -113, and
// 3 at 166 is 0.498 and gives 0.
TEST(Ponderations, AWeightingMultipliesRoundingHalvesAwayFromZero) {
  struct Cas {
    std::int32_t n, v, attendu;
  };
  // The last row pins what happens past 32 bits. 2147483647 times 2000 wraps to -2000; adding 500,
  // as for a positive n, makes -1500, and dividing by 1000 with truncation leaves -1.
  const Cas cas[] = {{90, 1250, 113}, {90, 750, 68}, {-90, 1250, -113},
                     {90, 1000, 90},  {0, 1750, 0},  {1, 500, 1},
                     {-1, 500, -1},   {3, 166, 0},   {2147483647, 2000, -1}};
  for (const Cas& c : cas)
    EXPECT_EQ(WinPonderation::AppliquerPonderation(c.n, c.v), c.attendu) << c.n << " " << c.v;
  // Thousandths are written with a decimal comma and always three decimals in these cases,
  // including the leading zero of 0,500.
  EXPECT_EQ(WinPonderation::TexteValeurPonderation(1000), "1,000");
  EXPECT_EQ(WinPonderation::TexteValeurPonderation(500), "0,500");
  EXPECT_EQ(WinPonderation::TexteValeurPonderation(1250), "1,250");
}

// A duration weighted by its course's weighting, or by the one in force
// for a course-resource link: a teacher's own weighting, else the course's;
// the weighting used stays current.
TEST_F(NiveauxModalitesPonderations, ADurationIsWeightedByItsCourseOrItsLink) {
  // The weightings are looked up by value and their numbers kept, because the second search makes
  // another record current.
  ASSERT_TRUE(WinPonderation::AllerALaPonderationDeValeur(1250));
  const std::uint32_t p1250 = WinPonderation::Unite().NumeroCourant();
  ASSERT_TRUE(WinPonderation::AllerALaPonderationDeValeur(750));
  const std::uint32_t p750 = WinPonderation::Unite().NumeroCourant();
  ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Maths"));
  ASSERT_TRUE(
      WinCours::CreerCours(WinCours::Enseignement, WinMatiere::Unite().NumeroCourant(), p1250));
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  ASSERT_TRUE(generateur::CompleterNouveauCours(3));
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Dupont", "Léa"));
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(
      cours, WinProfesseur::Unite().NumeroCourant(), WinRelationCoursRessource::Professeur,
      annee));
  // Read before the class's link is created below, since that creation makes the new link the
  // current one.
  const std::uint32_t professeur = WinRelationCoursRessource::Unite().NumeroCourant();
  // Only the teacher's link gets a weighting of its own. The class's link is left as created, so
  // it has to fall back on the course's 1250.
  ASSERT_TRUE(WinRelationCoursRessource::ModifierPonderationRelation(professeur, p750));
  ASSERT_TRUE(WinClasse::CreerClasse("6A"));
  ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(cours, WinClasse::Unite().NumeroCourant(),
                                                       WinRelationCoursRessource::Classe, annee));
  const std::uint32_t classe = WinRelationCoursRessource::Unite().NumeroCourant();

  // In each case courant makes the record under test current, and duCours tells whether the
  // weighting is taken from the current course or from the current link. The expected durations
  // come from 90: 112.5 rounds to 113 at 1250, and 67.5 to 68 at 750.
  const struct {
    const char* quoi;
    std::function<void()> courant;
    bool duCours;
    std::int32_t attendu;
    std::uint32_t ponderation;
  } cas[] = {
      {"the course", [&] { ASSERT_TRUE(WinCours::AllerAuCours(cours)); }, true, 113, p1250},
      {"the teacher's link",
       [&] { ASSERT_TRUE(WinRelationCoursRessource::Unite().AllerA(professeur)); }, false, 68,
       p750},
      {"the class's link", [&] { ASSERT_TRUE(WinRelationCoursRessource::Unite().AllerA(classe)); },
       false, 113, p1250},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    c.courant();
    // Moves to the weighting 1000, which no case expects, so the last check can only pass if the
    // call itself changed the current weighting.
    WinPonderation::AllerALaPonderationParDefaut();
    EXPECT_EQ(WinPonderation::AppliquerPonderationDuCours(c.duCours, 90), c.attendu);
    EXPECT_EQ(WinPonderation::Unite().NumeroCourant(), c.ponderation);
  }
}

// Each case reads file bytes in the layout of a given version, checks the fields of the record in
// memory, then writes that record and compares the bytes.
TEST_F(NiveauxModalitesPonderations, EveryLayoutIsReadAtItsOffsetsAndTheCurrentOneWrittenBack) {
  struct Cas {
    const char* quoi;
    TUniteTable* unite;
    TypeVersion version;
    OctetsArticle fichier;
    // What the record read holds.
    std::function<void(const std::uint8_t* article)> verifier;
    // The bytes written back, when not those read.
    std::vector<std::uint8_t> ecrit;
  };
  // The number takes the first 4 bytes and the label starts at 4.
  OctetsArticle niveau(16);
  niveau.Entier(0, 12).Texte(4, "CAP 1");
  // The number is at 0, the GEP modality at 4, the code at 8 and the label at 11, which leaves the
  // code 3 bytes.
  OctetsArticle modalite(28);
  modalite.Entier(0, 5).Entier(4, 0).Texte(8, "AP").Texte(11, "Accompagnement");
  OctetsArticle ponderation(12);
  ponderation.Entier(0, 9).Entier(4, 1100).Octet(8, 1);
  OctetsArticle ponderation8(8);
  ponderation8.Entier(0, 9).Entier(4, 1100);
  // The 8-byte layout has no flag. Once written back the record takes 12 bytes, with the flag at
  // 0, so the expected bytes differ from those read.
  OctetsArticle attendu8(12);
  attendu8.Entier(0, 9).Entier(4, 1100);
  // Turns a check on a typed record into one on raw bytes. The pointer is null because only its
  // type is used. The bytes are copied into a local R, which avoids reading them through a cast
  // pointer, so R must be trivially copyable. The check f is captured by value since the returned
  // function outlives the call.
  const auto comme = [](auto* type, auto f) {
    return [f](const std::uint8_t* a) {
      using R = std::remove_pointer_t<decltype(type)>;
      R r;
      std::memcpy(&r, a, sizeof r);
      f(r);
    };
  };
  std::vector<Cas> cas;
  cas.push_back({"level",
                 &WinNiveau::Unite(),
                 V(12, 0, 9, 2),
                 niveau,
                 comme(static_cast<TNiveau*>(nullptr),
                       [](const TNiveau& n) {
                         EXPECT_EQ(n.Ident, 12u);
                         EXPECT_EQ(n.Libelle.str(), "CAP 1");
                       }),
                 {}});
  cas.push_back({"modality",
                 &WinModalite::Unite(),
                 V(12, 0, 9, 2),
                 modalite,
                 comme(static_cast<TModalite*>(nullptr),
                       [](const TModalite& m) {
                         EXPECT_EQ(m.Ident, 5u);
                         EXPECT_EQ(m.ModaliteGEP, 0u);
                         EXPECT_EQ(m.Code.str(), "AP");
                         EXPECT_EQ(m.Libelle.str(), "Accompagnement");
                       }),
                 {}});
  cas.push_back({"weighting of 12 bytes",
                 &WinPonderation::Unite(),
                 V(11, 0, 2, 0),
                 ponderation,
                 comme(static_cast<TPonderation*>(nullptr),
                       [](const TPonderation& p) {
                         EXPECT_EQ(p.Ident, 9u);
                         EXPECT_EQ(p.Valeur, 1100);
                         EXPECT_TRUE(p.DepuisSTSWEB);
                       }),
                 {}});
  cas.push_back({"weighting of 8 bytes", &WinPonderation::Unite(), V(11, 0, 1, 9), ponderation8,
                 comme(static_cast<TPonderation*>(nullptr),
                       [](const TPonderation& p) {
                         EXPECT_EQ(p.Valeur, 1100);
                         EXPECT_FALSE(p.DepuisSTSWEB);
                       }),
                 attendu8.Octets()});
  for (Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    const TDisposition& d = c.unite->DispositionDe(c.version);
    ASSERT_EQ(d.Taille, c.fichier.Octets().size());
    // Sized for the record in memory, which need not be as long as the record in the file.
    std::vector<std::uint8_t> article(c.unite->Description().TailleArticle, 0);
    ASSERT_TRUE(c.unite->Lire(d, c.fichier.data(), article.data(), 0x20, 0));
    c.verifier(article.data());
    std::vector<std::uint8_t> ecrit(c.unite->DispositionDe(V(12, 0, 9, 2)).Taille, 0);
    ASSERT_TRUE(c.unite->Ecrire(article.data(), ecrit.data(), 0x40, 1));
    // An empty ecrit means that the round trip must give back exactly the bytes read.
    EXPECT_EQ(ecrit, c.ecrit.empty() ? c.fichier.Octets() : c.ecrit);
  }
}

TEST_F(NiveauxModalitesPonderations, OldFormatSectionsAreReadInTheLayoutOfTheirVersion) {
  // Levels before 8.5: 4 bytes; before 10: 11 bytes; leading blanks marked.
  std::vector<std::uint8_t> n4(8, 0);
  // Each level is a bare label in a slot of 4 bytes, with no number stored: the second one starts
  // at 4. Its leading blank becomes an underscore.
  EcrireTexte(n4, 0, "6E");
  EcrireTexte(n4, 4, " 3B");
  LireAncienFormat(WinNiveau::Unite(), V(8, 0, 0, 0), n4, 2);
  EXPECT_EQ(LibellesDe(WinNiveau::Unite()), (Textes{"6E", "_3B"}));
  std::vector<std::uint8_t> n11(11, 0);
  // Tabs count as blanks too, and each one is marked: two tabs give two underscores.
  EcrireTexte(n11, 0, "\t\tSeconde");
  LireAncienFormat(WinNiveau::Unite(), V(9, 0, 0, 0), n11, 1);
  // One label is left, so a reading replaces the content of the table instead of adding to the two
  // levels read before.
  EXPECT_EQ(LibellesDe(WinNiveau::Unite()), (Textes{"__Seconde"}));
  std::uint32_t r = 1;
  // The reference is translated in place. The first record of the section became record 1, so an
  // old reference 1 keeps its value.
  ASSERT_TRUE(WinTranslation::TraduireReference(r, WinNiveau::Unite().Handle()));
  EXPECT_EQ(r, 1u);
  // Modalities before 10: the GEP modality's place kept as read, the code's
  // blanks marked, the label's dropped.
  std::vector<std::uint8_t> m(24, 0);
  // The GEP modality starts at 0, the code at 4 and the label at 7, in a record of 24 bytes.
  m[0] = 3;
  EcrireTexte(m, 4, " A");
  EcrireTexte(m, 7, "  Atelier");
  LireAncienFormat(WinModalite::Unite(), V(9, 5, 0, 0), m, 1);
  ASSERT_EQ(WinModalite::NombreDeModalites(), 1u);
  ASSERT_TRUE(WinModalite::AllerALaModalite(1));
  EXPECT_EQ(WinModalite::CodeModaliteCourante(), "_A");
  EXPECT_EQ(WinModalite::LibelleModaliteCourante(), "Atelier");
  EXPECT_EQ(WinModalite::ModaliteGEPModaliteCourante(), 3u);
  // A separate step after the reading: until it runs, the field holds the 3 found in the file,
  // which is a place and not yet a reference to a record.
  WinModalite::TraduireModalitesGEP();
  EXPECT_EQ(WinModalite::ModaliteGEPModalite(1), 0u) << "no GEP modality read stands for it";
  // Weightings before 10: the value alone.
  std::vector<std::uint8_t> p(8, 0);
  // Each weighting takes 4 bytes, low byte first: E8 03 is 0x03E8. The two upper bytes stay at
  // zero.
  p[0] = 0xE8, p[1] = 0x03;  // 1000
  p[4] = 0xDC, p[5] = 0x05;  // 1500
  LireAncienFormat(WinPonderation::Unite(), V(9, 0, 0, 0), p, 2);
  EXPECT_EQ(Valeurs(), (std::vector<std::int32_t>{1000, 1500}));
}

// A deleted level leaves its classes, groups and formations without a level
// and takes its nomenclature links with it; a deleted weighting or modality
// gives its records the default one.
TEST_F(NiveauxModalitesPonderations, ADeletionReachesEveryRecordThatNamesIt) {
  // One level is given to a class, a group, a formation and a nomenclature link, so a single
  // deletion has to reach four tables.
  ASSERT_TRUE(WinNiveau::CreerNiveau("CAP"));
  const std::uint32_t cap = WinNiveau::Unite().NumeroCourant();
  ASSERT_TRUE(WinClasse::CreerClasse("CAP1"));
  const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
  ASSERT_TRUE(WinClasse::ModifierNiveauClasse(classe, cap, false));
  ASSERT_TRUE(WinGroupe::CreerGroupe("Atelier"));
  const std::uint32_t groupe = WinGroupe::Unite().NumeroCourant();
  ASSERT_TRUE(WinGroupe::ModifierNiveauGroupe(groupe, cap));
  ASSERT_TRUE(WinMEF::CreerMEF("CAP1", "", "CAP1", "CAP première année", false));
  const std::uint32_t mef = WinMEF::Unite().NumeroCourant();
  ASSERT_TRUE(WinMEF::ModifierNiveauMEF(mef, cap));
  // This table is filled through the unit's buffer: initialise it, set the fields, then insert.
  // Initialising later would lose the label.
  WinNomenclature::InitialiserNomenclature(*WinNomenclature::Unite().Tampon());
  WinNomenclature::Unite().Tampon()->Libelle = "Sections";
  ASSERT_TRUE(WinNomenclature::InsererNomenclatureCourante());
  const std::uint32_t nomenclature = WinNomenclature::Unite().NumeroCourant();
  // r is a reference to the buffer itself, so the fields set through it are what the insertion
  // below stores.
  TRelationNomenclatureNiveau& r = *WinRelationNomenclatureNiveau::Unite().Tampon();
  WinRelationNomenclatureNiveau::InitialiserRelationNomenclatureNiveau(r);
  r.Nomenclature = nomenclature;
  r.Niveau = cap;
  ASSERT_TRUE(WinRelationNomenclatureNiveau::InsererRelationNomenclatureNiveauCourante());
  const std::uint32_t lien = WinRelationNomenclatureNiveau::Unite().NumeroCourant();
  ASSERT_TRUE(WinNiveau::AllerAuNiveau(cap));
  // The mask chooses which uses are looked for. The group and the nomenclature link use the level
  // too, but their bits were not asked for and do not appear in the answer.
  EXPECT_EQ(
      WinNiveau::UtilisationsNiveauCourant(1u << WinNiveau::BitClasses | 1u << WinNiveau::BitMEF),
      1u << WinNiveau::BitClasses | 1u << WinNiveau::BitMEF);
  // Being used does not prevent the deletion, even unforced; only the protected levels refuse it.
  ASSERT_TRUE(WinNiveau::SupprimerNiveauCourant(false));
  EXPECT_EQ(WinClasse::NumeroNiveauClasse(classe), 0u);
  EXPECT_EQ(WinGroupe::Unite().Valeur(groupe, &TGroupe::Niveau), 0u);
  EXPECT_EQ(WinMEF::NiveauMEF(mef), 0u);
  // The link is deleted, not emptied: without its level it would join the nomenclature to nothing.
  EXPECT_FALSE(WinRelationNomenclatureNiveau::ExisteRelationNomenclatureNiveau(lien));
  // A level used by a class only answers nothing when asked for the formations.
  ASSERT_TRUE(WinNiveau::CreerNiveau("BTS"));
  ASSERT_TRUE(WinClasse::ModifierNiveauClasse(classe, WinNiveau::Unite().NumeroCourant(), false));
  // The class uses this level, yet the answer is 0, because a use outside the mask is not
  // reported.
  EXPECT_EQ(WinNiveau::UtilisationsNiveauCourant(1u << WinNiveau::BitMEF), 0u);
  EXPECT_EQ(WinNiveau::UtilisationsNiveauCourant(1u << WinNiveau::BitClasses),
            1u << WinNiveau::BitClasses);

  // Weightings: the course, its teacher link and the nomenclature link.
  ASSERT_TRUE(WinPonderation::CreerPonderation(1100, false));
  const std::uint32_t p = WinPonderation::Unite().NumeroCourant();
  ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Maths"));
  ASSERT_TRUE(WinCours::CreerCours(WinCours::Enseignement, WinMatiere::Unite().NumeroCourant(), p));
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  ASSERT_TRUE(generateur::CompleterNouveauCours(1));
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Dupont", "Léa"));
  ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(
      cours, WinProfesseur::Unite().NumeroCourant(), WinRelationCoursRessource::Professeur,
      TypeDomaineHebdomadaire::Intervalle(1, 52)));
  const std::uint32_t relation = WinRelationCoursRessource::Unite().NumeroCourant();
  // The link gets the same weighting as its course, so the deletion below has two tables to
  // correct.
  ASSERT_TRUE(WinRelationCoursRessource::ModifierPonderationRelation(relation, p));
  ASSERT_TRUE(WinModalite::CreerModalite(0, "AP", ""));
  const std::uint32_t modalite = WinModalite::Unite().NumeroCourant();
  ASSERT_TRUE(WinCours::ModifierModaliteCours(cours, modalite));
  ASSERT_TRUE(WinPonderation::AllerALaPonderation(p));
  // 0xFE asks for bits 1 to 7, and only the two tables given this weighting above answer.
  EXPECT_EQ(WinPonderation::UtilisationsPonderationCourante(0xFE),
            1u << WinPonderation::BitCours | 1u << WinPonderation::BitRelationsCours);
  ASSERT_TRUE(WinPonderation::SupprimerPonderationCourante(false));
  // The course and the link now name the default weighting, unlike the class above, whose level
  // went to 0.
  EXPECT_EQ(WinCours::Unite().Valeur(cours, &TCours::Ponderation),
            WinPonderation::NumeroPonderationParDefaut());
  EXPECT_EQ(
      WinRelationCoursRessource::Unite().Valeur(relation, &TRelationCoursRessource::Ponderation),
      WinPonderation::NumeroPonderationParDefaut());
  ASSERT_TRUE(WinModalite::AllerALaModalite(modalite));
  EXPECT_EQ(WinModalite::UtilisationsModaliteCourante(0xFE), 1u << WinModalite::BitCours);
  ASSERT_TRUE(WinModalite::SupprimerModaliteCourante(false));
  EXPECT_EQ(WinCours::Unite().Valeur(cours, &TCours::Modalite),
            WinModalite::NumeroModaliteParDefaut());
  // After all these deletions, the three tables and the table of nomenclature links must still
  // pass their own check.
  for (const char* table : {"NIVEAU", "MODALITE", "PONDERATION", "RELATIONNOMENCLATURENIVEAU"}) {
    TUniteTable* u = UniteTable::Trouver(table);
    EXPECT_TRUE(u->VerifierTable(false, true)) << table;
  }
}

// Two bases merged: a level, modality or weighting of the other base whose
// key the open base holds is that record; the others come over, and the
// courses and links of the other base keep their weighting.
TEST_F(NiveauxModalitesPonderations, AMergeMatchesLabelsCodesAndValuesAndBringsTheRestOver) {
  bases_.Nouvelle(1);
  // BaseCourante selects the base that the calls work on. It is set here so that the test starts
  // from base 0 whatever the creation of base 1 left.
  NetBase::BaseCourante = 0;
  {
    // Base 1 is current only inside this block; the guard puts base 0 back at its end, so what
    // follows fills the open base.
    TGarde<std::int32_t> autre(NetBase::BaseCourante, 1);
    ASSERT_TRUE(WinNiveau::CreerNiveau("CAP"));
    ASSERT_TRUE(WinModalite::CreerModalite(0, "AP", "Atelier"));
    ASSERT_TRUE(WinPonderation::CreerPonderation(1100, true));
    const std::uint32_t onze = WinPonderation::Unite().NumeroCourant();
    ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Maths"));
    ASSERT_TRUE(WinPonderation::AllerALaPonderationDeValeur(750));
    const std::uint32_t troisQuarts = WinPonderation::Unite().NumeroCourant();
    ASSERT_TRUE(WinModalite::AllerALaModaliteDeCode("AP"));
    const std::uint32_t atelier = WinModalite::Unite().NumeroCourant();
    // The course takes 750, which both bases hold, and its link takes 1100, which only base 1
    // holds. The merge is thus checked for a matched weighting and for one that has to be brought
    // over.
    ASSERT_TRUE(WinCours::CreerCours(WinCours::Enseignement, WinMatiere::Unite().NumeroCourant(),
                                     troisQuarts));
    const std::uint32_t cours = WinCours::Unite().NumeroCourant();
    ASSERT_TRUE(WinCours::ModifierModaliteCoursCourant(atelier));
    ASSERT_TRUE(WinProfesseur::CreerProfesseur("Dupont", "Léa"));
    ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(
        cours, WinProfesseur::Unite().NumeroCourant(), WinRelationCoursRessource::Professeur,
        TypeDomaineHebdomadaire::Intervalle(1, 52)));
    // Acts on the link just created, which is still the current one.
    ASSERT_TRUE(WinRelationCoursRessource::ModifierPonderationRelationCourante(onze));
  }
  ASSERT_TRUE(WinNiveau::CreerNiveau("cap")) << "the open base's own, of another case";
  const std::uint32_t cap = WinNiveau::Unite().NumeroCourant();
  TDonneesFusion options;
  WinFusion::InitialiserOptions(options);
  TRapportFusion rapport;
  ASSERT_TRUE(WinFusion::Executer(1, 0, 1, options, &rapport));
  // Seven levels plus one: "CAP" and "cap" count as the same label. Had they not been matched,
  // there would be nine.
  EXPECT_EQ(WinNiveau::NombreDeNiveaux(), 8u);
  EXPECT_TRUE(WinNiveau::AllerAuNiveauDeLibelle("CAP"));
  // The record of the open base is the one kept, under its own number.
  EXPECT_EQ(WinNiveau::Unite().NumeroCourant(), cap);
  EXPECT_EQ(WinModalite::NombreDeModalites(), 3u);
  // The seven values common to both bases are not doubled, and 1100 is added at the end.
  EXPECT_EQ(Valeurs(), (std::vector<std::int32_t>{1000, 1250, 750, 1500, 1750, 2000, 500, 1100}));
  ASSERT_EQ(WinCours::NombreDeCours(), 1u);
  TCours c{};
  // The open base had no course of its own, so the single one found is the merged one. Returning
  // true stops the walk there, and the record is copied out of the shared buffer.
  WinCours::ParcourirCours(0, [&] {
    c = *WinCours::Unite().Tampon();
    return true;
  });
  // Compared by value and by code, not by number, since a record brought over may take another
  // number in the open base.
  EXPECT_EQ(WinPonderation::ValeurPonderation(c.Ponderation), 750);
  EXPECT_EQ(WinModalite::CodeModalite(c.Modalite), "AP");
  std::int32_t valeurLien = 0;
  WinRelationCoursRessource::ParcourirRelations(0, [&] {
    valeurLien =
        WinPonderation::ValeurPonderation(WinRelationCoursRessource::Unite().Tampon()->Ponderation);
    return true;
  });
  EXPECT_EQ(valeurLien, 1100);
  // The second base belongs to this test alone, so it is released here and base 0 is left current
  // for the end of the test.
  bases_.Liberer(1);
  NetBase::BaseCourante = 0;
}

}  // namespace
}  // namespace zem::tests
