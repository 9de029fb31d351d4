// Next year's planned classes and their services: a formation link giving a
// class one father service per usable subject relation, shared by two
// formations whose subject coincides, its head count following the
// formations'; links and classes deleted; sons, deactivation, durations and
// the structures that follow them; separation and regrouping; the checks;
// the file records and a base read back.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinRelationClassePrevMef.h"
#include "model/forecast/WinRelationServiceClassePrevMatiereMef.h"
#include "model/forecast/WinRelationServicesClassePrev.h"
#include "model/forecast/WinServiceClassePrev.h"
#include "model/BaseDeTest.h"
#include "model/EcoleDeTest.h"
#include "model/OutilsTables.h"
#include "model/ParametresDeTest.h"
#include "model/forecast/WinServicePrev.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinRelationStructureServiceClassePrev.h"
#include "model/relations/WinStructureClassePrev.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinPonderation.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace CPv = WinClassePrev;
namespace CM = WinRelationClassePrevMef;
namespace SCP = WinServiceClassePrev;
namespace RSF = WinRelationServicesClassePrev;
namespace RSM = WinRelationServiceClassePrevMatiereMef;
namespace RM = WinRelationMatiereMEF;
namespace Str = WinStructureClassePrev;

// A number list that frees itself.
struct Liste {
  // Value-initialised, then set up by the constructor before the first insertion; the tests pass
  // it directly to the functions that take a number list.
  TListeNumeros L{};
  explicit Liste(std::initializer_list<std::uint32_t> v = {}) {
    Traces::InitialiserListe(L);
    // Numbers go in by sorted insertion, so the order in the braces does not decide the order in
    // the list.
    for (const std::uint32_t n : v) Traces::InsererTrie(n, L);
  }
  ~Liste() { Traces::LibererListe(L); }
  // A memberwise copy would leave two destructors freeing the same list, so copying is ruled out.
  Liste(const Liste&) = delete;
  Liste& operator=(const Liste&) = delete;
};

// A lycée's seconde: maths 3 h in class and 1 h split, French 4 h, Latin an
// option followed by 12 of the formation's students, history switched off;
// a première where maths is taught the same way, and a third formation
// whose maths are taught otherwise (2 h).
class ClassesPrevisionnelles : public ::testing::Test {
 protected:
  // The new base must come first, since each record below goes into the current one. The last test
  // calls this again for each of its cases, so every number the fixture keeps has to be assigned
  // afresh here.
  void SetUp() override {
    bases_.Nouvelle();
    maths_ = Matiere("MA", "Mathématiques");
    francais_ = Matiere("FR", "Français");
    latin_ = Matiere("LA", "Latin");
    histoire_ = Matiere("HG", "Histoire");
    seconde_ = Mef("20010", "Seconde");
    premiere_ = Mef("20110", "Première");
    terminale_ = Mef("20210", "Terminale");
    // Durations are in minutes, whole class first, then split: 180 and 60 stand for 3 h and 1 h.
    // The première's maths below repeat the pair, which makes the two coincide, while the
    // terminale's 120 and 0 do not.
    rMaths_ = Relation(seconde_, maths_, 180, 60);
    rFrancais_ = Relation(seconde_, francais_, 240);
    rLatin_ = Relation(seconde_, latin_, 180);
    ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(rLatin_));
    RM::Unite().Tampon()->Effectif = 12;  // the formation has 0: an option
    // A change made in the buffer has to be written back to the table; without this the 12 would
    // not be stored in the record.
    Xi::Modifier(RM::Unite().Handle());
    rHistoire_ = Relation(seconde_, histoire_, 210);
    ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(rHistoire_));
    ASSERT_TRUE(RM::ModifierDesactiveeRelationMatiereMEFCourante(true));
    rMathsPremiere_ = Relation(premiere_, maths_, 180, 60);
    rMathsTerminale_ = Relation(terminale_, maths_, 120);
    // Both classes are created without a formation, so they start with no service. Each test links
    // what it needs and can compare whole-table counts from zero.
    ASSERT_TRUE(CPv::CreerClassePrev("2nde A"));
    a_ = CPv::Unite().NumeroCourant();
    ASSERT_TRUE(CPv::CreerClassePrev("2nde B"));
    b_ = CPv::Unite().NumeroCourant();
  }

  // The helpers that return a number use EXPECT, because gtest's ASSERT macros return without a
  // value and do not compile in a function that returns one.
  static std::uint32_t Matiere(const char* code, const char* libelle) {
    EXPECT_TRUE(WinMatiere::CreerMatiere(code, libelle));
    return WinMatiere::Unite().NumeroCourant();
  }
  static std::uint32_t Mef(const char* code, const char* libelle) {
    EXPECT_TRUE(WinMEF::CreerMEF(code, "001", libelle, libelle, false));
    return WinMEF::Unite().NumeroCourant();
  }
  // Writes the establishment's durations straight into the new relation's buffer and not through
  // the functions that change a duration. Called once a class is linked, it leaves that class
  // without a service for the relation, which the tests of the checks rely on.
  static std::uint32_t Relation(std::uint32_t mef, std::uint32_t matiere, std::uint32_t classe,
                                std::uint32_t dedoublee = 0) {
    EXPECT_TRUE(RM::CreerRelationMatiereMEF(0, matiere, mef, false));
    const std::uint32_t n = RM::Unite().NumeroCourant();
    TRelationMatiereMEF& r = *RM::Unite().Tampon();
    r.DureeClasseEtablissement = classe;
    r.DureeDedoubleeEtablissement = dedoublee;
    Xi::Modifier(RM::Unite().Handle());
    return n;
  }

  // The fathers of a planned class: subject, head count, relations.
  struct Vu {
    std::uint32_t Matiere;
    std::int32_t Effectif;
    std::vector<std::uint32_t> Relations;
    // Compares the relations as an ordered vector, so an expected value must list them in the
    // order the traversal gives: the seconde's before the première's, for instance.
    bool operator==(const Vu&) const = default;
  };
  // Walks the class's services and, for each, the relations linked to it. Both callbacks return
  // false to go on to the next record; returning true would stop at the first. The subject and
  // head count are copied out of the buffer before the inner walk begins.
  static std::vector<Vu> Services(std::uint32_t classe) {
    std::vector<Vu> vus;
    SCP::ParcourirServicesClassePrevDeLaClassePrev(
        classe,
        [&] {
          const TServiceClassePrev& s = *SCP::Unite().Tampon();
          Vu v{s.Matiere, s.Effectif, {}};
          RSM::ParcourirRelationsMatiereMEFDuServiceClassePrevCourant([&] {
            v.Relations.push_back(RM::Unite().NumeroCourant());
            return false;
          });
          vus.push_back(v);
          return false;
        },
        false);
    return vus;
  }
  // Gives the number of the first service of that subject, or 0 when there is none, which the
  // tests use to show that a service has gone. When a class holds two services of one subject,
  // only the first met is returned.
  static std::uint32_t Service(std::uint32_t classe, std::uint32_t matiere) {
    std::uint32_t n = 0;
    SCP::ParcourirServicesClassePrevDeLaClassePrev(
        classe,
        [&] {
          if (SCP::Unite().Tampon()->Matiere != matiere) return false;
          n = SCP::Unite().NumeroCourant();
          return true;
        },
        false);
    return n;
  }
  // The planned-class service standing for a relation (the first).
  static std::uint32_t RSMService(std::uint32_t relation) {
    std::uint32_t n = 0;
    RSM::ParcourirServicesClassePrevDeLaRelationMatiereMEF(relation, [&n] {
      n = SCP::Unite().NumeroCourant();
      return true;
    });
    return n;
  }
  // Counts the whole table, whatever the class, so expected values must add up the structures of
  // a_ and b_ together.
  static std::uint32_t Structures() { return Str::NombreDeStructuresClassePrev(); }
  // The structures a service is linked to, as their kinds.
  static std::vector<int> GenresDe(std::uint32_t service) {
    std::vector<int> genres;
    SCP::Unite().AllerA(service);
    WinRelationStructureServiceClassePrev::ParcourirStructuresDuServiceClassePrevCourant([&] {
      genres.push_back(Str::Unite().Tampon()->GenreDuree);
      return false;
    });
    // Sorted so that expected lists do not depend on the order of the links. The tests show 0 for
    // the whole-class duration, 1 for the split one and 2 for the reduced one.
    std::sort(genres.begin(), genres.end());
    return genres;
  }

  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }

  // Declared before the bases, so it is destroyed after them: members go in reverse order of
  // declaration, and the folder outlasts the bases that were saved to it or loaded from it.
  DossierTemporaire dossier_;
  BasesDeTest bases_;
  std::uint32_t maths_ = 0, francais_ = 0, latin_ = 0, histoire_ = 0;
  std::uint32_t seconde_ = 0, premiere_ = 0, terminale_ = 0;
  std::uint32_t rMaths_ = 0, rFrancais_ = 0, rLatin_ = 0, rHistoire_ = 0, rMathsPremiere_ = 0,
                rMathsTerminale_ = 0;
  std::uint32_t a_ = 0, b_ = 0;
};

// One link to the seconde should yield three services from its four relations. The 12 students set
// on the Latin relation do not become a head count: that service starts at 0.
TEST_F(ClassesPrevisionnelles, ALinkGivesAFatherPerUsableRelationWithItsComputedHeadCount) {
  ASSERT_TRUE(CM::CreerRelationClassePrevMef(a_, seconde_, 24));
  // History is switched off; Latin, an option, has no head count of its own.
  const std::vector<Vu> attendus = {
      {maths_, 24, {rMaths_}}, {francais_, 24, {rFrancais_}}, {latin_, 0, {rLatin_}}};
  std::vector<Vu> vus = Services(a_);
  // The expected list follows the order in which the subjects were created, so sorting by subject
  // number lines the two up whatever order the walk gave.
  std::sort(vus.begin(), vus.end(), [](const Vu& x, const Vu& y) { return x.Matiere < y.Matiere; });
  EXPECT_EQ(vus, attendus);
  // Works on a copy of the record, as later calls move the table's current row.
  const TServiceClassePrev maths = CopieArticle(SCP::Unite(), Service(a_, maths_));
  EXPECT_EQ(maths.DureeClasse, 180);
  EXPECT_EQ(maths.DureeDedoublee, 60);
  EXPECT_EQ(maths.Discipline, RM::DisciplineRelationMatiereMEF(rMaths_));
  // Maths whole class and split, French, Latin: four structures.
  EXPECT_EQ(GenresDe(Service(a_, maths_)), (std::vector<int>{0, 1}));
  EXPECT_EQ(Structures(), 4u);
  // The class counts its link's 24 students, not the sum of its services, which would give 48
  // here.
  EXPECT_EQ(CPv::EffectifClassePrev(a_), 24);
}

// The seconde and the première share a maths service of 24 + 6 = 30 students. The terminale's 3
// stay on a second one, because its durations differ. The class itself totals 24 + 6 + 3 = 33.
TEST_F(ClassesPrevisionnelles, TwoFormationsWhoseSubjectCoincidesShareOneServiceSummingTheirHeadCounts) {
  ASSERT_TRUE(CM::CreerRelationClassePrevMef(a_, seconde_, 24));
  ASSERT_TRUE(CM::CreerRelationClassePrevMef(a_, premiere_, 6));
  ASSERT_TRUE(CM::CreerRelationClassePrevMef(a_, terminale_, 3));
  // The première's maths coincide with the seconde's; the terminale's (2 h)
  // do not.
  std::uint32_t servicesMaths = 0;
  for (const Vu& v : Services(a_)) {
    if (v.Matiere != maths_) continue;
    ++servicesMaths;
    // The number of relations tells the two services apart: the shared one carries two, the
    // terminale's own carries one.
    if (v.Relations.size() == 2) {
      EXPECT_EQ(v.Relations, (std::vector<std::uint32_t>{rMaths_, rMathsPremiere_}));
      EXPECT_EQ(v.Effectif, 30);
    } else {
      EXPECT_EQ(v.Relations, std::vector<std::uint32_t>{rMathsTerminale_});
      EXPECT_EQ(v.Effectif, 3);
    }
  }
  // Without this count the loop above would pass on a class that had no maths service at all.
  EXPECT_EQ(servicesMaths, 2u);
  EXPECT_EQ(CPv::EffectifClassePrev(a_), 33);
  EXPECT_TRUE(TablesIncorrectes().empty());
}

TEST_F(ClassesPrevisionnelles, ALinkIsRefusedForTheDefaultClassAMissingFormationOrAPairHeld) {
  ASSERT_TRUE(CM::CreerRelationClassePrevMef(a_, seconde_, 24));
  // Taken before the refusals, so that a refused link that had already created services would show
  // up in the count.
  const std::uint32_t services = SCP::NombreDeServicesClassePrev();
  const struct {
    std::uint32_t classe, mef;
  } cas[] = {{CPv::Unite().NumeroParDefaut(), seconde_}, {a_, 999}, {999, seconde_}, {a_, seconde_}};
  for (const auto& c : cas) {
    EXPECT_FALSE(CM::CreerRelationClassePrevMef(c.classe, c.mef, 10)) << c.classe << " " << c.mef;
    EXPECT_EQ(SCP::NombreDeServicesClassePrev(), services);
  }
  EXPECT_EQ(CM::NombreDeRelationsClassePrevMef(), 1u);
}

// A service follows its link as long as its head count equals the computed one. Maths goes from 24
// to 26, French set to 20 keeps its 20, and Latin, whose count did not come from the link, stays
// at 0.
TEST_F(ClassesPrevisionnelles, ANewHeadCountReachesTheServicesThatFollowedItButNotOneTypedByHand) {
  ASSERT_TRUE(CM::CreerRelationClassePrevMef(a_, seconde_, 24));
  ASSERT_TRUE(SCP::ModifierEffectifServiceClassePrev(Service(a_, francais_), 20));
  // The change applies to the current link, so the position is taken just before it, after
  // Service() has walked other tables.
  ASSERT_TRUE(CM::AllerALaRelationClassePrevMef(a_, seconde_));
  ASSERT_TRUE(CM::ModifierEffectifRelationClassePrevMefCourante(26));
  EXPECT_EQ(CopieArticle(SCP::Unite(), Service(a_, maths_)).Effectif, 26);
  EXPECT_EQ(CopieArticle(SCP::Unite(), Service(a_, francais_)).Effectif, 20);
  EXPECT_EQ(CopieArticle(SCP::Unite(), Service(a_, latin_)).Effectif, 0);
  EXPECT_EQ(CM::EffectifRelationClassePrevMef(a_, seconde_), 26);
}

// Maths is served for both formations and drops from 30 to the première's 6. French and Latin had
// only the seconde to call for them and disappear, taking two of the four structures.
TEST_F(ClassesPrevisionnelles, UnlinkingAFormationKeepsAServiceSharedWithAnotherWhichLosesItsLinks) {
  ASSERT_TRUE(CM::CreerRelationClassePrevMef(a_, seconde_, 24));
  ASSERT_TRUE(CM::CreerRelationClassePrevMef(a_, premiere_, 6));
  ASSERT_TRUE(CM::AllerALaRelationClassePrevMef(a_, seconde_));
  ASSERT_TRUE(CM::SupprimerRelationClassePrevMefCourante(false));
  EXPECT_EQ(Services(a_), (std::vector<Vu>{{maths_, 6, {rMathsPremiere_}}}));
  // The structures of the services gone went with them.
  EXPECT_EQ(Structures(), 2u);
  EXPECT_TRUE(TablesIncorrectes().empty());
}

// Class b_ gets the same formation so that the counts left over show that only a_'s records went:
// one link, three services and four structures.
TEST_F(ClassesPrevisionnelles, DeletingAPlannedClassTakesItsLinksAndServicesTheDefaultOneOnlyWhenForced) {
  ASSERT_TRUE(CM::CreerRelationClassePrevMef(a_, seconde_, 24));
  ASSERT_TRUE(CM::CreerRelationClassePrevMef(b_, seconde_, 20));
  // Doubling gives a_ a son as well, so the deletion also has a father-son link to remove.
  ASSERT_TRUE(SCP::DedoublerServiceClassePrev(Service(a_, maths_)));
  ASSERT_TRUE(CPv::SupprimerClassePrev(a_));
  EXPECT_EQ(CM::NombreDeRelationsClassePrevMef(), 1u);
  EXPECT_EQ(SCP::NombreDeServicesClassePrev(), 3u);
  EXPECT_EQ(RSF::NombreDeRelationsServicesClassePrev(), 0u);
  EXPECT_EQ(Structures(), 4u);
  const std::uint32_t defaut = CPv::Unite().NumeroParDefaut();
  // Unforced, the default class can be neither deleted nor renamed. The call with true deletes it,
  // and of the three classes, the default one included, only b_ is left.
  EXPECT_FALSE(CPv::SupprimerClassePrev(defaut));
  ASSERT_TRUE(CPv::AllerALaClassePrev(defaut));
  EXPECT_FALSE(CPv::ModifierNomClassePrevCourante("Autre"));
  EXPECT_TRUE(CPv::SupprimerClassePrevCourante(true));
  EXPECT_EQ(CPv::NombreDeClassesPrev(), 1u);
}

TEST_F(ClassesPrevisionnelles, HeadCountsAndTextsOfAPlannedClass) {
  EXPECT_EQ(CPv::EffectifClassePrev(a_), 0);
  EXPECT_EQ(CPv::TexteMEFClassePrev(a_), "");
  // The première is linked first on purpose: the text below lists 20010 before 20110, which shows
  // that the order of linking does not count.
  ASSERT_TRUE(CM::CreerRelationClassePrevMef(a_, premiere_, 12));
  ASSERT_TRUE(CM::CreerRelationClassePrevMef(a_, seconde_, 15));
  EXPECT_EQ(CPv::EffectifClassePrev(a_), 27);
  EXPECT_EQ(CPv::TexteEffectifClassePrev(a_), "27");
  // In the order of the formations' codes.
  EXPECT_EQ(CPv::TexteMEFClassePrev(a_), "20010, 20110");
  // An unknown class gives an empty text, not "0".
  EXPECT_EQ(CPv::TexteEffectifClassePrev(999), "");
  ASSERT_TRUE(WinNiveau::CreerNiveau("Seconde"));
  const std::uint32_t niveau = WinNiveau::Unite().NumeroCourant();
  EXPECT_TRUE(CPv::ModifierNiveauClassePrev(a_, niveau));
  EXPECT_EQ(CPv::TexteNiveauClassePrev(a_), "Seconde");
  EXPECT_FALSE(CPv::ModifierNiveauClassePrev(a_, 999));
  // A name taken is refused, whatever its case.
  ASSERT_TRUE(CPv::AllerALaClassePrev(b_));
  EXPECT_FALSE(CPv::ModifierNomClassePrevCourante("2NDE A"));
  EXPECT_FALSE(CPv::CreerClassePrev("2nde a"));
}

// The relation is added behind the link's back, which leaves the class without a service for it.
// Only a check run with correction on repairs that.
TEST_F(ClassesPrevisionnelles, ARelationAddedAfterTheLinkFailsItsCheckAndTheCorrectionGivesAService) {
  ASSERT_TRUE(CM::CreerRelationClassePrevMef(a_, seconde_, 24));
  const std::uint32_t anglais = Matiere("AN", "Anglais");
  const std::uint32_t rAnglais = Relation(seconde_, anglais, 150);
  ReponsesScriptees reponses;
  ASSERT_TRUE(CM::AllerALaRelationClassePrevMef(a_, seconde_));
  // The first argument turns correction on. With false the check reports the gap and changes
  // nothing, so there is still no English service afterwards.
  EXPECT_FALSE(CM::VerifierRelationClassePrevMefCourante(false, false));
  EXPECT_EQ(Service(a_, anglais), 0u);
  ASSERT_TRUE(CM::AllerALaRelationClassePrevMef(a_, seconde_));
  // Returns false even though it repairs: the result says whether a fault was found. Hence the
  // second plain check at the end, which succeeds only if the repair held.
  EXPECT_FALSE(CM::VerifierRelationClassePrevMefCourante(true, false));
  const std::uint32_t s = Service(a_, anglais);
  ASSERT_NE(s, 0u);
  EXPECT_TRUE(RSM::AllerALaRelationServiceClassePrevMatiereMef(s, rAnglais));
  ASSERT_TRUE(CM::AllerALaRelationClassePrevMef(a_, seconde_));
  EXPECT_TRUE(CM::VerifierRelationClassePrevMefCourante(false, false));
}

// Follows one father from creation to deletion: its defaults, refused references, two sons, the
// cases where doubling is refused, and what each deletion takes with it.
TEST_F(ClassesPrevisionnelles, AFatherIsCreatedWithTheDefaultsAndDoubledIntoSonsThatCopyIt) {
  // The last argument, 2, is the value the sons later show in ModaliteDElection; the first, 0,
  // stays in Modalite.
  ASSERT_TRUE(SCP::CreerServiceClassePrev(0, a_, maths_, 2));
  const std::uint32_t pere = SCP::Unite().NumeroCourant();
  const TServiceClassePrev p = CopieArticle(SCP::Unite(), pere);
  EXPECT_TRUE(p.EstPere);
  EXPECT_EQ(p.Discipline, WinDiscipline::NumeroDisciplineParDefaut());
  EXPECT_EQ(p.Ponderation, WinPonderation::NumeroPonderationParDefaut());
  EXPECT_EQ(p.Modalite, 0u);
  EXPECT_EQ(p.Effectif, 0);
  EXPECT_EQ(p.DureeClasse + p.DureeReduite + p.DureeDedoublee, 0);
  // Each call has a single unknown reference, in turn the first argument, the class and the
  // subject, so every one of them is shown to be enough for a refusal.
  EXPECT_FALSE(SCP::CreerServiceClassePrev(999, a_, maths_, 0));
  EXPECT_FALSE(SCP::CreerServiceClassePrev(0, 999, maths_, 0));
  EXPECT_FALSE(SCP::CreerServiceClassePrev(0, a_, 999, 0));
  // The relation and the 120 minutes are given before the doubling, so that the sons have
  // something to copy: the link, the duration and a structure of kind 0 each.
  ASSERT_TRUE(RSM::CreerRelationServiceClassePrevMatiereMef(pere, rMaths_));
  ASSERT_TRUE(SCP::ModifierDureeClasseServiceClassePrev(pere, 120));
  ASSERT_TRUE(SCP::DedoublerServiceClassePrev(pere));
  // Doubling leaves the new son current, which is how its number is obtained.
  const std::uint32_t fils1 = SCP::Unite().NumeroCourant();
  ASSERT_TRUE(SCP::DedoublerServiceClassePrev(pere));
  const std::uint32_t fils2 = SCP::Unite().NumeroCourant();
  for (const std::uint32_t f : {fils1, fils2}) {
    const TServiceClassePrev s = CopieArticle(SCP::Unite(), f);
    EXPECT_FALSE(s.EstPere);
    EXPECT_EQ(s.DureeClasse, 120);
    EXPECT_EQ(s.ModaliteDElection, 2);
    EXPECT_EQ(RSF::ServicePereDuServiceClassePrev(f), pere);
    EXPECT_TRUE(RSM::AllerALaRelationServiceClassePrevMatiereMef(f, rMaths_));
    EXPECT_EQ(GenresDe(f), std::vector<int>{0});
  }
  EXPECT_EQ(RSF::NombreDeServicesFils(pere), 2u);
  // A son, or a father switched off, is not doubled.
  EXPECT_FALSE(SCP::DedoublerServiceClassePrev(fils1));
  ASSERT_TRUE(SCP::AllerAuServiceClassePrev(pere));
  ASSERT_TRUE(SCP::ModifierDesactiveServiceClassePrevCourant(true));
  EXPECT_FALSE(SCP::DedoublerServiceClassePrev(pere));
  // Still 2: neither refused doubling left a son behind.
  EXPECT_EQ(RSF::NombreDeServicesFils(pere), 2u);
  // A son deleted leaves its father; the father deleted takes its sons.
  ASSERT_TRUE(SCP::SupprimerServiceClassePrev(fils1));
  EXPECT_TRUE(SCP::ExisteServiceClassePrev(pere));
  EXPECT_EQ(RSF::NombreDeServicesFils(pere), 1u);
  ASSERT_TRUE(SCP::SupprimerServiceClassePrev(pere));
  // Counting every table at 0 shows that the remaining son, its link to the father, the relation
  // links and the structures all went with the father.
  EXPECT_EQ(SCP::NombreDeServicesClassePrev(), 0u);
  EXPECT_EQ(RSF::NombreDeRelationsServicesClassePrev(), 0u);
  EXPECT_EQ(RSM::NombreDeRelationsServiceClassePrevMatiereMef(), 0u);
  EXPECT_EQ(Structures(), 0u);
}

// The maths father has two structures and its son copies them, so the total goes from 4 to 6 on
// doubling, falls to 2 when the father is switched off and returns to 6 when it is switched on
// again.
TEST_F(ClassesPrevisionnelles, SwitchingAFatherOffTakesItsSonsAndStructuresAndBackOnOnce) {
  ASSERT_TRUE(CM::CreerRelationClassePrevMef(a_, seconde_, 24));
  const std::uint32_t pere = Service(a_, maths_);
  ASSERT_TRUE(SCP::DedoublerServiceClassePrev(pere));
  const std::uint32_t fils = SCP::Unite().NumeroCourant();
  const std::uint32_t avant = Structures();
  ASSERT_TRUE(SCP::AllerAuServiceClassePrev(pere));
  ASSERT_TRUE(SCP::ModifierDesactiveServiceClassePrevCourant(true));
  // Only the father was switched off; the son follows it without a call of its own.
  EXPECT_FALSE(SCP::EstActifServiceClassePrev(fils));
  EXPECT_EQ(GenresDe(pere), std::vector<int>{});
  EXPECT_EQ(GenresDe(fils), std::vector<int>{});
  EXPECT_EQ(Structures(), avant - 4);
  // GenresDe() left the son current, so the father must be made current again before the switch.
  ASSERT_TRUE(SCP::AllerAuServiceClassePrev(pere));
  ASSERT_TRUE(SCP::ModifierDesactiveServiceClassePrevCourant(false));
  EXPECT_TRUE(SCP::EstActifServiceClassePrev(fils));
  EXPECT_EQ(Structures(), avant);
  // Switched on again while on: the structures are not made twice.
  ASSERT_TRUE(SCP::AllerAuServiceClassePrev(pere));
  ASSERT_TRUE(SCP::ModifierDesactiveServiceClassePrevCourant(false));
  EXPECT_EQ(Structures(), avant);
  EXPECT_EQ(GenresDe(pere), (std::vector<int>{0, 1}));
}

// The four steps run on one service and depend on their order: 90 creates a structure, 60 changes
// it, 60 again adds nothing, and 0 removes it.
TEST_F(ClassesPrevisionnelles, AChangedDurationMakesUpdatesOrWithdrawsTheStructuresOfItsKind) {
  ASSERT_TRUE(SCP::CreerServiceClassePrev(0, a_, maths_, 0));
  const std::uint32_t s = SCP::Unite().NumeroCourant();
  const struct {
    std::int32_t minutes;
    std::vector<int> genres;
  } cas[] = {{90, {0}}, {60, {0}}, {60, {0}}, {0, {}}};
  for (const auto& c : cas) {
    ASSERT_TRUE(SCP::ModifierDureeClasseServiceClassePrev(s, c.minutes)) << c.minutes;
    EXPECT_EQ(GenresDe(s), c.genres) << c.minutes;
    // The service is the only one in the base, so the whole table must hold exactly its
    // structures; an orphan or a duplicate would show here.
    EXPECT_EQ(Structures(), c.genres.size()) << c.minutes;
  }
  ASSERT_TRUE(SCP::ModifierDureeReduiteServiceClassePrev(s, 30));
  ASSERT_TRUE(SCP::ModifierDureeDedoubleeServiceClassePrev(s, 45));
  // The whole-class duration is at 0 by now, so kind 0 is absent; the 45 split minutes give kind 1
  // and the 30 reduced minutes kind 2.
  EXPECT_EQ(GenresDe(s), (std::vector<int>{1, 2}));
}

TEST_F(ClassesPrevisionnelles, AListChangeRefusesAMissingRecordAndAcceptsAnEmptyList) {
  ASSERT_TRUE(CM::CreerRelationClassePrevMef(a_, seconde_, 24));
  const std::uint32_t m = Service(a_, maths_), f = Service(a_, francais_);
  Liste vide;
  // With nothing to change, the unknown discipline 999 does not matter and the call succeeds; the
  // same number is refused as soon as the list holds a service.
  EXPECT_TRUE(SCP::ModifierDisciplineServicesClassePrev(vide.L, 999));
  Liste deux{m, f};
  EXPECT_FALSE(SCP::ModifierDisciplineServicesClassePrev(deux.L, 999));
  // A refused change leaves the list as it was, so it can be used again below. A successful one
  // empties it: a caller that still needs the numbers must keep them elsewhere.
  EXPECT_EQ(deux.L.Nombre, 2u);
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("MATH"));
  const std::uint32_t d = WinDiscipline::Unite().NumeroCourant();
  EXPECT_TRUE(SCP::ModifierDisciplineServicesClassePrev(deux.L, d));
  EXPECT_EQ(deux.L.Nombre, 0u);
  EXPECT_EQ(CopieArticle(SCP::Unite(), m).Discipline, d);
  // The structures of the services took the new discipline.
  SCP::Unite().AllerA(m);
  WinRelationStructureServiceClassePrev::ParcourirStructuresDuServiceClassePrevCourant([d] {
    EXPECT_EQ(Str::Unite().Tampon()->Discipline, d);
    return false;
  });
}

// The shared service of 30 is split into 24 and 6, then made one again. Both actions work on the
// current service together with the current subject relation.
TEST_F(ClassesPrevisionnelles, AServiceSplitOffItsRelationAndRegroupedAgain) {
  ASSERT_TRUE(CM::CreerRelationClassePrevMef(a_, seconde_, 24));
  ASSERT_TRUE(CM::CreerRelationClassePrevMef(a_, premiere_, 6));
  const std::uint32_t partage = Service(a_, maths_);
  // Two positions are needed before the split: the relation to take away and the service to take
  // it from.
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(rMathsPremiere_));
  ASSERT_TRUE(SCP::AllerAuServiceClassePrev(partage));
  ASSERT_TRUE(SCP::SeparerServiceDeLaRelationCourante());
  // The split leaves the new service current. It has the old one's durations and the link to the
  // première's relation, which the old service no longer has.
  const std::uint32_t nouveau = SCP::Unite().NumeroCourant();
  EXPECT_EQ(CopieArticle(SCP::Unite(), partage).Effectif, 24);
  EXPECT_EQ(CopieArticle(SCP::Unite(), nouveau).Effectif, 6);
  EXPECT_EQ(CopieArticle(SCP::Unite(), nouveau).DureeDedoublee, 60);
  EXPECT_TRUE(RSM::AllerALaRelationServiceClassePrevMatiereMef(nouveau, rMathsPremiere_));
  EXPECT_FALSE(RSM::AllerALaRelationServiceClassePrevMatiereMef(partage, rMathsPremiere_));
  // Both still conform to the relation: regrouped into one again.
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(rMathsPremiere_));
  ASSERT_TRUE(SCP::AllerAuServiceClassePrev(nouveau));
  SCP::RegrouperServiceClassePrevAction();
  std::vector<Vu> maths;
  for (const Vu& v : Services(a_))
    if (v.Matiere == maths_) maths.push_back(v);
  ASSERT_EQ(maths.size(), 1u);
  EXPECT_EQ(maths[0].Effectif, 30);
  // The regrouped service carries both links again, and its 30 is once more 24 + 6.
  EXPECT_EQ(maths[0].Relations, (std::vector<std::uint32_t>{rMaths_, rMathsPremiere_}));
  EXPECT_TRUE(TablesIncorrectes().empty());
}

TEST_F(ClassesPrevisionnelles, TheGroupSizeIsTheSmallestOfItsRelations) {
  ASSERT_TRUE(SCP::CreerServiceClassePrev(0, a_, maths_, 0));
  const std::uint32_t s = SCP::Unite().NumeroCourant();
  // Without any relation there is no size to take, and the result is 0 rather than an error.
  EXPECT_EQ(SCP::EffectifParGroupeServiceClassePrev(s), 0);
  // After both links the sizes are 15 and 12, and the service must answer 12.
  for (const auto& [relation, taille] : {std::pair{rMaths_, 15u}, std::pair{rMathsPremiere_, 12u}}) {
    ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(relation));
    RM::Unite().Tampon()->EffectifParGroupe = taille;
    Xi::Modifier(RM::Unite().Handle());
    ASSERT_TRUE(RSM::CreerRelationServiceClassePrevMatiereMef(s, relation));
  }
  EXPECT_EQ(SCP::EffectifParGroupeServiceClassePrev(s), 12);
}

TEST_F(ClassesPrevisionnelles, TheChecksOfAServiceAndOfItsRelationLinks) {
  ReponsesScriptees reponses;
  ASSERT_TRUE(CM::CreerRelationClassePrevMef(a_, seconde_, 24));
  ASSERT_TRUE(CM::CreerRelationClassePrevMef(a_, premiere_, 6));
  const std::uint32_t maths = Service(a_, maths_);
  // A service linked to two relations of one formation.
  const std::uint32_t autre = Relation(premiere_, francais_, 60);
  // The première's maths already stand behind this service, so adding its French gives two
  // relations of the same formation. The check fails but, even with correction on, the service is
  // kept.
  ASSERT_TRUE(RSM::CreerRelationServiceClassePrevMatiereMef(maths, autre));
  ASSERT_TRUE(SCP::AllerAuServiceClassePrev(maths));
  EXPECT_FALSE(SCP::VerifierServiceClassePrevCourant(true, false));
  EXPECT_TRUE(SCP::ExisteServiceClassePrev(maths));
  // A link to a relation of a formation the class does not follow goes
  // with its service when it is the service's only one.
  ASSERT_TRUE(SCP::CreerServiceClassePrev(0, a_, latin_, 0));
  const std::uint32_t seul = SCP::Unite().NumeroCourant();
  ASSERT_TRUE(RSM::CreerRelationServiceClassePrevMatiereMef(seul, rMathsTerminale_));
  // Acts on the link just created, which is still current. Without correction the fault is only
  // reported, and both the link and the service remain.
  EXPECT_FALSE(RSM::VerifierRelationServiceClassePrevMatiereMefCourante(false, false));
  EXPECT_TRUE(SCP::ExisteServiceClassePrev(seul));
  ASSERT_TRUE(RSM::AllerALaRelationServiceClassePrevMatiereMef(seul, rMathsTerminale_));
  EXPECT_FALSE(RSM::VerifierRelationServiceClassePrevMatiereMefCourante(true, false));
  EXPECT_FALSE(SCP::ExisteServiceClassePrev(seul));
  // A father without relation, a son without father.
  ASSERT_TRUE(SCP::CreerServiceClassePrev(0, a_, histoire_, 0));
  const std::uint32_t sansRelation = SCP::Unite().NumeroCourant();
  // The new service is still current and has no relation. With correction on, the check deletes it
  // as well as returning false.
  EXPECT_FALSE(SCP::VerifierServiceClassePrevCourant(true, false));
  EXPECT_FALSE(SCP::ExisteServiceClassePrev(sansRelation));
}

// Changes on the formation's side must reach the class: a relation given a daughter hands over its
// service, and a relation deleted takes its students or, when it is the last one, the service
// itself.
TEST_F(ClassesPrevisionnelles, DeletingOrDividingARelationMovesThePlannedClassServices) {
  ASSERT_TRUE(CM::CreerRelationClassePrevMef(a_, seconde_, 24));
  ASSERT_TRUE(CM::CreerRelationClassePrevMef(a_, premiere_, 6));
  // A daughter of the seconde's French takes over its service.
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(rFrancais_));
  ASSERT_TRUE(RM::CreerFilleRelationMatiereMEFCourante());
  // Creating the daughter leaves it current, so its number can be read here.
  const std::uint32_t fille = RM::Unite().NumeroCourant();
  EXPECT_EQ(CopieArticle(SCP::Unite(), Service(a_, francais_)).Effectif, 24);
  EXPECT_TRUE(RSM::AllerALaRelationServiceClassePrevMatiereMef(Service(a_, francais_), fille));
  EXPECT_FALSE(RSM::AllerALaRelationServiceClassePrevMatiereMef(Service(a_, francais_), rFrancais_));
  // The seconde's maths deleted: the shared service keeps the première's.
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(rMaths_));
  ASSERT_TRUE(RM::SupprimerRelationMatiereMEFCourante(false));
  const std::uint32_t maths = Service(a_, maths_);
  // The service loses the seconde's 24 of its 30 students and keeps the première's 6 with a single
  // link. Deleting that relation next leaves nothing to serve, so the service goes.
  EXPECT_EQ(CopieArticle(SCP::Unite(), maths).Effectif, 6);
  EXPECT_EQ(RSM::NombreDeRelationsDuServiceClassePrev(maths), 1u);
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(rMathsPremiere_));
  ASSERT_TRUE(RM::SupprimerRelationMatiereMEFCourante(false));
  EXPECT_EQ(Service(a_, maths_), 0u);
  EXPECT_TRUE(TablesIncorrectes().empty());
}

// For each table, builds a file record by hand, reads it into memory, writes it again and expects
// identical bytes; then it breaks one reference and expects the reading to fail.
TEST_F(ClassesPrevisionnelles, TheFileRecordsOfTheFiveTablesGoBackToTheSameBytes) {
  ASSERT_TRUE(CM::CreerRelationClassePrevMef(a_, seconde_, 24));
  const std::uint32_t pere = Service(a_, maths_);
  ASSERT_TRUE(SCP::DedoublerServiceClassePrev(pere));
  const std::uint32_t fils = SCP::Unite().NumeroCourant();
  const TypeVersion v = V(12, 0, 9, 2);
  // File records refer to others by Ident, not by the number used in memory, so each reference
  // written below goes through this conversion.
  const auto id = [](TUniteTable& u, std::uint32_t n) { return u.Ident(n); };
  ASSERT_TRUE(WinNiveau::CreerNiveau("Seconde"));
  const std::uint32_t niveau = WinNiveau::Unite().NumeroCourant();
  struct Cas {
    TUniteTable* unite;
    OctetsArticle octets;
  };
  OctetsArticle classe(28);
  classe.Entier(0, 9).Texte(4, "1ère S").Entier(24, id(WinNiveau::Unite(), niveau));
  OctetsArticle lien(16);
  lien.Entier(0, 9).Entier(4, id(CPv::Unite(), a_)).Entier(8, id(WinMEF::Unite(), premiere_)).Entier(12, 31);
  OctetsArticle service(56);
  // The numeric fields hold different values, 17, 60, 30 and 90, so two fields swapped in both
  // reading and writing the record would still need matching offsets to pass.
  service.Entier(0, 9)
      .Octet(4, 1)
      .Entier(8, id(CPv::Unite(), a_))
      .Entier(12, id(WinMatiere::Unite(), latin_))
      .Entier(16, id(WinDiscipline::Unite(), WinDiscipline::NumeroDisciplineParDefaut()))
      .Entier(20, 0)
      .Entier(24, id(WinPonderation::Unite(), WinPonderation::NumeroPonderationParDefaut()))
      .Octet(28, 1)
      .Entier(32, 17)
      .Entier(36, 60)
      .Entier(40, 30)
      .Entier(44, 90)
      .Entier(48, 0xDEADBEEF)
      .Octet(52, 3);
  OctetsArticle peres(12);
  peres.Entier(0, 9).Entier(4, id(SCP::Unite(), pere)).Entier(8, id(SCP::Unite(), fils));
  OctetsArticle relations(12);
  relations.Entier(0, 9).Entier(4, id(SCP::Unite(), pere)).Entier(8, id(RM::Unite(), rFrancais_));
  Cas cas[] = {{&CPv::Unite(), classe},
               {&CM::Unite(), lien},
               {&SCP::Unite(), service},
               {&RSF::Unite(), peres},
               {&RSM::Unite(), relations}};
  for (Cas& c : cas) {
    // The record in memory has its own size, given by the table's description; the size in the
    // file comes from the layout chosen for the version.
    std::vector<std::uint8_t> article(c.unite->Description().TailleArticle, 0);
    const TDisposition& d = c.unite->DispositionDe(v);
    // Checked before reading, because the layout's size must match the bytes supplied for the
    // calls below.
    ASSERT_EQ(d.Taille, c.octets.Octets().size()) << c.unite->Nom();
    ASSERT_TRUE(c.unite->Lire(d, c.octets.data(), article.data(), 0, 0)) << c.unite->Nom();
    std::vector<std::uint8_t> ecrit(d.Taille, 0);
    ASSERT_TRUE(c.unite->Ecrire(article.data(), ecrit.data(), 0, 1)) << c.unite->Nom();
    EXPECT_EQ(ecrit, c.octets.Octets()) << c.unite->Nom();
    // A reference to an Ident the base does not hold refuses the record.
    OctetsArticle faux = c.octets;
    // The offset of a reference in each record: the level at 24 for a class, the class at 8 for a
    // service, and the first reference at 4 in the three link tables.
    faux.Entier(c.unite == &CPv::Unite() ? 24 : c.unite == &SCP::Unite() ? 8 : 4, 999);
    EXPECT_FALSE(c.unite->Lire(d, faux.data(), article.data(), 0, 0)) << c.unite->Nom();
  }
}

TEST_F(ClassesPrevisionnelles, ABaseIsReadBackTheSameWithItsPlannedClassesAndServices) {
  ASSERT_TRUE(CM::CreerRelationClassePrevMef(a_, seconde_, 24));
  ASSERT_TRUE(CM::CreerRelationClassePrevMef(a_, premiere_, 6));
  ASSERT_TRUE(CM::CreerRelationClassePrevMef(b_, seconde_, 20));
  ASSERT_TRUE(SCP::DedoublerServiceClassePrev(Service(a_, francais_)));
  // Counts the records of the five tables and of the structures in the current base, so one vector
  // comparison covers them all.
  const auto compter = [] {
    return std::vector<std::uint32_t>{
        CPv::NombreDeClassesPrev(), CM::NombreDeRelationsClassePrevMef(),
        SCP::NombreDeServicesClassePrev(), RSF::NombreDeRelationsServicesClassePrev(),
        RSM::NombreDeRelationsServiceClassePrevMatiereMef(), Structures()};
  };
  const std::vector<std::uint32_t> avant = compter();
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Prev.ZEM")));
  ASSERT_TRUE(bases_.Charger(Fichier("Prev.ZEM")));
  // A reference that could not be resolved on loading would count as a loss, so this has to be
  // empty before the counts mean much.
  EXPECT_TRUE(NetBase::Courante()->PertesLecture().empty());
  EXPECT_EQ(compter(), avant);
  EXPECT_TRUE(TablesIncorrectes().empty());
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Prev2.ZEM")));
  // Saving what was just loaded must give the same file byte for byte. EXPECT_TRUE on the
  // comparison keeps a failure from printing both files.
  EXPECT_TRUE(LireOctets(Fichier("Prev.ZEM")) == LireOctets(Fichier("Prev2.ZEM")));
  // Merged into itself: every relation is served already in its class, so
  // no service comes twice.
  ASSERT_TRUE(bases_.Charger(Fichier("Prev.ZEM"), 1));
  // The count functions work on the current base, and a second base has just been loaded at index
  // 1; the target is selected before the merge and again before counting.
  NetBase::BaseCourante = 0;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  NetBase::BaseCourante = 0;
  EXPECT_EQ(compter(), avant);
  EXPECT_TRUE(TablesIncorrectes().empty());
}

// The source holds three fathers and one son, which explains the counts expected after the merge:
// 4 services, 1 father-son link and 4 relation links, the son having its own.
TEST_F(ClassesPrevisionnelles, AMergedBaseBringsTheServicesOfAClassItLacks) {
  ASSERT_TRUE(CM::CreerRelationClassePrevMef(a_, seconde_, 24));
  ASSERT_TRUE(SCP::DedoublerServiceClassePrev(Service(a_, maths_)));
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Source.ZEM")));
  // The target: the same formations, the class without its formation.
  ASSERT_TRUE(CM::AllerALaRelationClassePrevMef(a_, seconde_));
  ASSERT_TRUE(CM::SupprimerRelationClassePrevMefCourante(false));
  // Makes sure the target starts empty of services, so that whatever is counted later came from
  // the merge.
  ASSERT_EQ(SCP::NombreDeServicesClassePrev(), 0u);
  ASSERT_TRUE(bases_.Charger(Fichier("Source.ZEM"), 1));
  NetBase::BaseCourante = 0;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  NetBase::BaseCourante = 0;
  EXPECT_EQ(CM::NombreDeRelationsClassePrevMef(), 1u);
  EXPECT_EQ(SCP::NombreDeServicesClassePrev(), 4u);
  EXPECT_EQ(RSF::NombreDeRelationsServicesClassePrev(), 1u);
  EXPECT_EQ(RSM::NombreDeRelationsServiceClassePrevMatiereMef(), 4u);
  EXPECT_TRUE(TablesIncorrectes().empty());
}

// ---- A relation's changes carried over

TEST_F(ClassesPrevisionnelles, ANewWeightingSplitsASharedServiceTheOtherFormationKeepingTheOld) {
  ASSERT_TRUE(CM::CreerRelationClassePrevMef(a_, seconde_, 24));
  ASSERT_TRUE(CM::CreerRelationClassePrevMef(a_, premiere_, 6));
  const std::uint32_t partage = Service(a_, maths_);
  const std::uint32_t ancienne = WinPonderation::NumeroPonderationParDefaut();
  ASSERT_TRUE(WinPonderation::CreerPonderation(1234, false));
  const std::uint32_t nouvelle = WinPonderation::Unite().NumeroCourant();
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(rMathsPremiere_));
  ASSERT_TRUE(RM::ModifierPonderationRelationMatiereMEFCourante(nouvelle));
  const TServiceClassePrev vieux = CopieArticle(SCP::Unite(), partage);
  EXPECT_EQ(vieux.Ponderation, ancienne);
  EXPECT_EQ(vieux.Effectif, 24);
  std::vector<Vu> maths;
  for (const Vu& v : Services(a_))
    if (v.Matiere == maths_) maths.push_back(v);
  ASSERT_EQ(maths.size(), 2u);
  EXPECT_EQ(maths[1].Relations, std::vector<std::uint32_t>{rMathsPremiere_});
  EXPECT_EQ(maths[1].Effectif, 6);
  // Looked up through the relation, as the class now has two maths services and a search by
  // subject would return the first.
  EXPECT_EQ(CopieArticle(SCP::Unite(), RSMService(rMathsPremiere_)).Ponderation, nouvelle);
  // The weighting given back: the two services are one again.
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(rMathsPremiere_));
  // With equal weightings again nothing separates the two, and the change itself regroups them:
  // one service, 24 + 6 = 30, without a call to the regrouping action.
  ASSERT_TRUE(RM::ModifierPonderationRelationMatiereMEFCourante(ancienne));
  maths.clear();
  for (const Vu& v : Services(a_))
    if (v.Matiere == maths_) maths.push_back(v);
  ASSERT_EQ(maths.size(), 1u);
  EXPECT_EQ(maths[0].Effectif, 30);
  EXPECT_TRUE(TablesIncorrectes().empty());
}

// The terminale's maths move from 120 and 0 to the seconde's 180 and 60 in two steps. After the
// first they stand at 180 and 0 and still differ; the second makes them equal and triggers the
// regrouping.
TEST_F(ClassesPrevisionnelles, DurationsChangedUntilTwoServicesAreEqualRegroupThem) {
  ASSERT_TRUE(CM::CreerRelationClassePrevMef(a_, seconde_, 24));
  ASSERT_TRUE(CM::CreerRelationClassePrevMef(a_, terminale_, 3));
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(rMathsTerminale_));
  ASSERT_TRUE(RM::ModifierDureeClasseEtablissementRelationMatiereMEFCourante(180));
  std::uint32_t nombre = 0;
  // Adds 1 for each service whose subject matches, the comparison converting to 0 or 1.
  for (const Vu& v : Services(a_)) nombre += v.Matiere == maths_;
  EXPECT_EQ(nombre, 2u);
  const bool terminale = [&] {
    for (const Vu& v : Services(a_))
      if (v.Relations == std::vector<std::uint32_t>{rMathsTerminale_}) return true;
    return false;
  }();
  EXPECT_TRUE(terminale);
  // No new positioning here: the call counts on the walks above leaving the terminale's relation
  // current. The 24 + 3 = 27 expected below depends on it.
  ASSERT_TRUE(RM::ModifierDureeDedoubleeEtablissementRelationMatiereMEFCourante(60));
  std::vector<Vu> maths;
  for (const Vu& v : Services(a_))
    if (v.Matiere == maths_) maths.push_back(v);
  ASSERT_EQ(maths.size(), 1u);
  EXPECT_EQ(maths[0].Effectif, 27);
  EXPECT_EQ(maths[0].Relations, (std::vector<std::uint32_t>{rMaths_, rMathsTerminale_}));
  EXPECT_TRUE(TablesIncorrectes().empty());
}

// Sets a real class with forecast services beside the planned one, both on the seconde, to compare
// what each does when a relation is switched off and when its subject changes.
TEST_F(ClassesPrevisionnelles, ARelationSwitchedOffLeavesThePlannedClassesButNotTheForecastServices) {
  ASSERT_TRUE(WinClasse::CreerClasse("2A"));
  const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationClasseMEF::CreerRelationClasseMEF(classe, seconde_));
  WinServicePrev::ReconstruireServicesDeLaClassePourLeMEF(seconde_, classe);
  ASSERT_TRUE(CM::CreerRelationClassePrevMef(a_, seconde_, 24));
  // Counted after both have their services, so that the comparison below isolates the effect of
  // switching off the French relation.
  const std::uint32_t prevus = WinServicePrevisionnel::NombreDeServicesPrevisionnels();
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(rFrancais_));
  ASSERT_TRUE(RM::ModifierDesactiveeRelationMatiereMEFCourante(true));
  EXPECT_EQ(Service(a_, francais_), 0u);
  EXPECT_EQ(WinServicePrevisionnel::NombreDeServicesPrevisionnels(), prevus);
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(rFrancais_));
  ASSERT_TRUE(RM::ModifierDesactiveeRelationMatiereMEFCourante(false));
  // The service is made anew from the link, which still holds 24, so the head count returns with
  // it.
  EXPECT_EQ(CopieArticle(SCP::Unite(), Service(a_, francais_)).Effectif, 24);
  // A new subject reaches the forecast service of the class and the planned
  // class's service.
  const std::uint32_t anglais = Matiere("AN", "Anglais");
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(rFrancais_));
  ASSERT_TRUE(RM::ModifierMatiereRelationMatiereMEFCourante(anglais));
  EXPECT_EQ(Service(a_, francais_), 0u);
  EXPECT_NE(Service(a_, anglais), 0u);
  bool anglaisPrevu = false;
  WinServicePrevisionnel::ParcourirServicesPrevisionnelsDeLaClasse(
      classe,
      [&] {
        // The result is accumulated and the callback keeps returning false, so the walk covers all
        // the services and a later one cannot undo a match.
        anglaisPrevu = anglaisPrevu || WinServicePrevisionnel::Unite().Tampon()->Matiere == anglais;
        return false;
      },
      false);
  EXPECT_TRUE(anglaisPrevu);
  // The default subject, or one that does not exist, is refused.
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(rFrancais_));
  EXPECT_FALSE(RM::ModifierMatiereRelationMatiereMEFCourante(WinMatiere::NumeroMatiereParDefaut()));
  EXPECT_FALSE(RM::ModifierMatiereRelationMatiereMEFCourante(999));
  EXPECT_TRUE(TablesIncorrectes().empty());
}

// The programme's class part is its minimum less the split part. In the first case 60 - 15 = 45
// equals the establishment's 45; in the second the establishment has its own 30, which is kept; in
// the third 60 equals 60, so both go to 45.
TEST_F(ClassesPrevisionnelles, TheProgrammesClassDurationCarriesTheEstablishmentsWhenItFollowedIt) {
  const struct {
    std::uint32_t minimum, maximum, dedoublee, classe, attendue;
  } cas[] = {{60, 60, 15, 45, 45}, {60, 60, 15, 30, 30}, {60, 60, 0, 60, 45}};
  for (const auto& c : cas) {
    ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(rFrancais_));
    TRelationMatiereMEF& r = *RM::Unite().Tampon();
    // Set directly in the buffer, so that each case starts from exact values without setting off
    // the carry-over under test.
    r.DureeMinimum = c.minimum;
    r.DureeMaximum = c.maximum;
    r.DureeDedoublee = c.dedoublee;
    r.DureeClasseEtablissement = c.classe;
    Xi::Modifier(RM::Unite().Handle());
    ASSERT_TRUE(RM::ModifierDureeClasseRelationMatiereMEFCourante(45));
    const TRelationMatiereMEF apres = CopieArticle(RM::Unite(), rFrancais_);
    // The split part is kept and added back: 45 + 15 = 60 in the first two cases, 45 + 0 = 45 in
    // the third.
    EXPECT_EQ(apres.DureeMinimum, 45 + c.dedoublee) << c.classe << " " << c.dedoublee;
    EXPECT_EQ(apres.DureeMaximum, apres.DureeMinimum);
    EXPECT_EQ(apres.DureeClasseEtablissement, c.attendue) << c.classe << " " << c.dedoublee;
  }
}

// A relation is switched off when it has no minutes and no class follows its formation. History
// was already off and must simply remain so.
TEST_F(ClassesPrevisionnelles, OnlyTheRelationsThatNothingNeedsAreSwitchedOff) {
  // No minutes at all, in a formation that no real class follows here.
  const std::uint32_t vide = Relation(seconde_, Matiere("EP", "EPS"), 0);
  ASSERT_TRUE(WinClasse::CreerClasse("2A"));
  const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationClasseMEF::CreerRelationClasseMEF(classe, premiere_));
  WinServicePrev::ReconstruireServicesDeLaClassePourLeMEF(premiere_, classe);
  RM::DesactiverRelationsMatiereMEFInutiles();
  const struct {
    std::uint32_t relation;
    bool desactivee;
  } cas[] = {{vide, true}, {rMaths_, false}, {rMathsPremiere_, false}, {rHistoire_, true}};
  for (const auto& c : cas)
    EXPECT_EQ(CopieArticle(RM::Unite(), c.relation).Desactivee, c.desactivee) << c.relation;
  // The seconde's maths have minutes: kept although no class follows it.
}

// A father, or a father's link to a relation, taken away on its own leaves
// no relation of the class's formations without a father; taken away with
// what called for it, nothing comes back.
TEST_F(ClassesPrevisionnelles, AFatherOrItsLinkDeletedAloneIsGivenBackToTheRelationsStillCalledFor) {
  struct Cas {
    const char* Quoi;
    // Returns false as soon as one step fails, so the test can tell a deletion that did not happen
    // from one with the wrong effect.
    std::function<bool()> Supprimer;
    bool SecondeServie, PremiereServie;  // the maths relations left with a father
  };
  const std::vector<Cas> cas = {
      {"the shared father with its son",
       [this] {
         // The number is read before the doubling, which makes the son current; deleting the
         // father then takes the son with it, and a father alone has to come back.
         const std::uint32_t pere = Service(a_, maths_);
         return SCP::DedoublerServiceClassePrev(pere) && SCP::SupprimerServiceClassePrev(pere);
       },
       true, true},
      {"one link of the shared father",
       [this] {
         // The && matters: the deletion acts on the current link, so it may run only when the
         // search has found it.
         return RSM::AllerALaRelationServiceClassePrevMatiereMef(Service(a_, maths_),
                                                                 rMathsPremiere_) &&
                RSM::Unite().SupprimerCourant(false);
       },
       true, true},
      {"the formation link",
       [this] {
         return CM::AllerALaRelationClassePrevMef(a_, premiere_) &&
                CM::SupprimerRelationClassePrevMefCourante(false);
       },
       true, false},
      {"the relation",
       [this] {
         return RM::AllerALaRelationMatiereMEF(rMathsPremiere_) &&
                RM::SupprimerRelationMatiereMEFCourante(false);
       },
       true, false},
      {"the subject", [this] { return WinMatiere::Unite().Supprimer(maths_, false); }, false,
       false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Quoi);
    // Each case needs untouched data, so the fixture is rebuilt in a new base and its numbers are
    // read again. The actions use the members through this and so see the new numbers.
    SetUp();
    ASSERT_TRUE(CM::CreerRelationClassePrevMef(a_, seconde_, 24));
    ASSERT_TRUE(CM::CreerRelationClassePrevMef(a_, premiere_, 6));
    // Confirms the starting point, one father for both formations; without it the later results
    // would say nothing about a shared service.
    ASSERT_EQ(RSM::NombreDeRelationsDuServiceClassePrev(Service(a_, maths_)), 2u);
    ASSERT_TRUE(c.Supprimer());
    // The existence test comes first, as some cases delete the relation itself and the walk should
    // then not be tried.
    const auto servie = [this](std::uint32_t relation) {
      return RM::ExisteRelationMatiereMEF(relation) &&
             RSM::ParcourirServicesClassePrevDeLaRelationMatiereMEF(relation, [this] {
               const TServiceClassePrev& s = *SCP::Unite().Tampon();
               // A son carries the relation links too, so only a father in class a_ counts.
               // Returning true ends the walk and becomes its result.
               return s.EstPere && s.ClassePrev == a_;
             });
    };
    EXPECT_EQ(servie(rMaths_), c.SecondeServie);
    EXPECT_EQ(servie(rMathsPremiere_), c.PremiereServie);
    // The father given back counts the students of both formations.
    if (c.SecondeServie && c.PremiereServie) {
      // 24 + 6, whether the father was made again or only its link was restored.
      EXPECT_EQ(CopieArticle(SCP::Unite(), Service(a_, maths_)).Effectif, 30);
    }
    const std::vector<std::string> incorrectes = TablesIncorrectes();
    // Names the first failing table in the message; the test for an empty list is needed because
    // the message's operand must not call front() on no elements.
    EXPECT_TRUE(incorrectes.empty()) << (incorrectes.empty() ? "" : incorrectes.front());
  }
}

}  // namespace
}  // namespace zem::tests
