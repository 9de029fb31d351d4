// The violations kept on the model and the violation tables of the base:
// written back and read again alike, emptied when switched off, a base from
// an older form asking for them all to be found again, and a run on the
// base that keeps them writing them with its placements.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "CollegeAPlacer.h"
#include "calendar/SemainesEvaluees.h"
#include "generateur/Generateur.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinRelationViolationCours.h"
#include "model/relations/WinViolation.h"
#include "model/resources/WinProfesseur.h"
#include "solver/base/AssouplissementsDeLaBase.h"
#include "solver/base/CalculDeLaBase.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/base/ViolationsDeLaBase.h"
#include "solver/placement/violations/WinDefViolations.h"
#include "store/WinBase.h"

namespace zem {
namespace {

// Checks that violations held by a manager and the violation tables of the base stay in step.
// Tests fill a manager by hand with contributions, or let a run over the generated college find
// the violations, then compare what the tables hold afterwards, often by reading them into a
// second manager. The tables, the installed services and the relaxation settings belong to the
// base and not to the fixture, so the order of writing, installing and reading matters in each
// test. The model is a snapshot: a test that places or splits courses has to read a new one before
// it looks at the result.
class ViolationsDeLaBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::PreparerCollegeAPlacer(base_, 40);
    // Read once the college is ready, so it shows the base before any placement made by a test.
    // Tests that run the engine read their own model afterwards.
    modele_ = ModeleDeLaBase::LireModele();
  }
  void TearDown() override {
    // Done after every test, whether or not it called Installer, and before the college behind the
    // tables is released.
    ViolationsDeLaBase::Retirer();
    generateur::LibererCollege();
  }
  // Two courses of one teacher, from the model's links.
  void DeuxCoursDUnProfesseur(std::uint32_t& professeur, std::uint32_t& a, std::uint32_t& b) {
    // Links are numbered from 1, so slot 0 is skipped. Each teacher link leads to all the links of
    // that teacher, from which only simple courses are kept: parents and children of split courses
    // would complicate the expected weeks. The results go out through references because FAIL
    // needs a function returning void.
    for (std::uint32_t l = 1; l < modele_.LienCours.size(); ++l) {
      if (modele_.LienGenre[l] != GenreProfesseur) continue;
      const std::uint32_t p = modele_.LienRessource[l];
      const auto liens = modele_.LiensDeRessource(GenreProfesseur, p);
      std::vector<std::uint32_t> cours;
      for (const std::uint32_t k : liens)
        if (modele_.Parente[modele_.LienCours[k]] == CoursSimple)
          cours.push_back(modele_.LienCours[k]);
      // The same course may be listed twice if two links join it to the teacher, hence the test
      // that the two numbers differ.
      if (cours.size() >= 2 && cours[0] != cours[1]) {
        professeur = p;
        a = cours[0];
        b = cours[1];
        return;
      }
    }
    FAIL() << "no teacher with two courses";
  }

  generateur::TBaseGeneree base_;
  TModelePlacement modele_;
  // Handed to every manager the tests build themselves; as a member it outlives all of them.
  std::unique_ptr<TJeuDAssouplissements> jeu_ = WinDefViolations::CreerAssouplissements();
};

TEST_F(ViolationsDeLaBaseTest, WrittenBackAndReadAgainTheViolationsAreTheSame) {
  std::uint32_t professeur = 0, a = 0, b = 0;
  DeuxCoursDUnProfesseur(professeur, a, b);
  TGestionViolationsBase g(modele_, *jeu_);
  g.Rouvrir(true);
  TCleViolation cle;
  cle.GenreRessource = GenreProfesseur;
  cle.Ressource = professeur;
  cle.PremierJour = 2;
  cle.DernierJour = 2;
  cle.Plage = 1;
  cle.TypeContrainte = 9;
  TContributionViolation x;
  // Both contributions use the same key, so they meet in one violation. The first covers weeks 3
  // to 20 and the second 10 to 30; only the common weeks, 10 to 20, are violated, which is what
  // the manager read back must give. The measures differ (2 and 3) so that swapped relations would
  // show.
  x.Semaines = Hebdo::Intervalle(3, 20);
  x.Mesure.Octets[0] = 2;
  g.EnregistrerContribution(cle, -1, 0, a, a, x);
  x.Semaines = Hebdo::Intervalle(10, 30);
  x.Mesure.Octets[0] = 3;
  g.EnregistrerContribution(cle, -1, 0, b, b, x);
  ASSERT_EQ(g.Violees().size(), 1u);

  ASSERT_TRUE(ViolationsDeLaBase::EcrireViolations(g));
  EXPECT_TRUE(ViolationsDeLaBase::BaseAvecViolations());
  // The table holds one row more than there are violated keys: 1 + 1 = 2 here. Relations have no
  // such extra row, one for each contributing course.
  EXPECT_EQ(WinViolation::Unite().Nombre(), 2u);
  EXPECT_EQ(WinRelationViolationCours::Unite().Nombre(), 2u);
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});

  // Rouvrir is not called on this manager: that it ends up active can only come from the tables.
  TGestionViolationsBase relue(modele_, *jeu_);
  ViolationsDeLaBase::LireViolations(relue);
  EXPECT_TRUE(relue.EstActive());
  ASSERT_EQ(relue.Violees().size(), 1u);
  // Each violation is reached through its own manager's list, since nothing here requires the two
  // managers to number them alike.
  const TViolationModele& v = *g.Violation(g.Violees()[0]);
  const TViolationModele& w = *relue.Violation(relue.Violees()[0]);
  EXPECT_EQ(w.DomaineViole, Hebdo::Intervalle(10, 20));
  EXPECT_EQ(w.DomaineViole, v.DomaineViole);
  EXPECT_EQ(w.Mesures, v.Mesures);
  EXPECT_EQ(w.NombresDeCours, v.NombresDeCours);
  ASSERT_EQ(w.Relations.size(), 2u);
  // Compared position by position, so the order of the relations has to survive the round trip as
  // well as their contents.
  for (std::size_t i = 0; i < 2; ++i) {
    const TRelationViolationModele& r = *g.Relation(v.Relations[i]);
    const TRelationViolationModele& s = *relue.Relation(w.Relations[i]);
    EXPECT_EQ(s.Cours, r.Cours);
    EXPECT_EQ(s.DomaineContribution, r.DomaineContribution);
    EXPECT_EQ(s.DomaineSiAbsent, r.DomaineSiAbsent);
    EXPECT_EQ(s.Mesure, r.Mesure);
  }

  // Switched off: the tables are emptied, and a manager read from them is off.
  g.Desactiver();
  ASSERT_TRUE(ViolationsDeLaBase::EcrireViolations(g));
  EXPECT_FALSE(ViolationsDeLaBase::BaseAvecViolations());
  EXPECT_EQ(WinViolation::Unite().Nombre(), 0u);
  EXPECT_EQ(WinRelationViolationCours::Unite().Nombre(), 0u);
  // The manager still holds the violation read earlier, so this also shows that a read replaces
  // the old contents instead of adding to them.
  ViolationsDeLaBase::LireViolations(relue);
  EXPECT_FALSE(relue.EstActive());
  EXPECT_TRUE(relue.Violations().empty());
}

TEST_F(ViolationsDeLaBaseTest, ACourseMergedIntoAnotherHandsItsViolationsOver) {
  std::uint32_t professeur = 0, a = 0, b = 0;
  DeuxCoursDUnProfesseur(professeur, a, b);
  TGestionViolationsBase g(modele_, *jeu_);
  g.Rouvrir(true);
  auto cle = [&](std::uint32_t jour) {
    TCleViolation c;
    c.Ressource = professeur;
    c.PremierJour = c.DernierJour = jour;
    c.Plage = 1;
    c.TypeContrainte = 9;
    return c;
  };
  auto contribuer = [&](std::uint32_t jour, std::uint32_t cours, TSemaines semaines) {
    TContributionViolation x;
    x.Semaines = semaines;
    x.Mesure.Octets[0] = 1;
    g.EnregistrerContribution(cle(jour), -1, 0, cours, cours, x);
  };
  // Day 1: a and b; day 2: b and a third contribution of a in other weeks.
  contribuer(1, a, Hebdo::Intervalle(1, 10));
  // On day 1 the courses share weeks 5 to 10 and on day 2 weeks 1 to 10, so both keys are
  // violated, with two relations each: four rows in all.
  contribuer(1, b, Hebdo::Intervalle(5, 15));
  contribuer(2, b, Hebdo::Intervalle(1, 10));
  contribuer(2, a, Hebdo::Intervalle(1, 10));
  ASSERT_EQ(g.Violees().size(), 2u);
  ASSERT_TRUE(ViolationsDeLaBase::EcrireViolations(g));
  ASSERT_EQ(WinRelationViolationCours::Unite().Nombre(), 4u);

  ViolationsDeLaBase::Installer();
  // Installer is what provides this service. The assertion ends the test before an unset one could
  // be called.
  ASSERT_TRUE(WinCompactageCours::Services.TransfererViolations);
  // The first course gives its violations up, the second receives them.
  WinCompactageCours::Services.TransfererViolations(b, a);
  // b's two relations joined a's: one relation per violation, of a.
  EXPECT_EQ(WinRelationViolationCours::Unite().Nombre(), 2u);
  std::vector<TSemaines> semaines;
  // Returning false lets the walk go on, which is needed to collect the relations of both days.
  WinRelationViolationCours::ParcourirRelationsDeCours(a, [&] {
    semaines.push_back(
        Hebdo::DepuisDomaine(WinRelationViolationCours::Unite().Tampon()->DomaineContribution));
    return false;
  });
  std::sort(semaines.begin(), semaines.end());
  // Where both courses had a relation to a violation, the weeks are united: 1 to 10 with 5 to 15
  // gives 1 to 15 on day 1, and day 2 stays 1 to 10. Sorting beforehand makes the order of the
  // walk irrelevant, and comparing whole vectors also checks that there are just two.
  EXPECT_EQ(semaines, (std::vector<TSemaines>{Hebdo::Intervalle(1, 10), Hebdo::Intervalle(1, 15)}));
  bool resteB = false;
  // The assignment is also the value returned: one row met is enough to know that something was
  // left behind.
  WinRelationViolationCours::ParcourirRelationsDeCours(b, [&] { return resteB = true; });
  EXPECT_FALSE(resteB);
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(ViolationsDeLaBaseTest, ASplitCourseHandsItsViolationsToItsCopyForTheWeeksItTakes) {
  std::uint32_t professeur = 0, a = 0, b = 0;
  DeuxCoursDUnProfesseur(professeur, a, b);
  // The evaluated weeks are computed first because the run is built from them.
  SemainesEvaluees::Calculer();
  THoteMoteur hote;
  {
    TCalculDeLaBase calcul(SemainesEvaluees::DeLaBase(), hote);
    calcul.Lancer();
    ASSERT_TRUE(calcul.Ecrit());
  }
  // The fixture's model predates the run; this one has the placements, and its weeks serve as the
  // reference for the split.
  const TModelePlacement avant = ModeleDeLaBase::LireModele();
  ASSERT_TRUE(EstEtatPlace(avant.Etat[b]));
  TGestionViolationsBase g(avant, *jeu_);
  g.Rouvrir(true);
  TCleViolation cle;
  cle.Ressource = professeur;
  cle.PremierJour = cle.DernierJour = 1;
  cle.Plage = 1;
  cle.TypeContrainte = 9;
  auto contribuer = [&](std::uint32_t cours, TSemaines semaines) {
    TContributionViolation x;
    x.Semaines = semaines;
    x.Mesure.Octets[0] = 1;
    g.EnregistrerContribution(cle, -1, 0, cours, cours, x);
  };
  // Cut to the weeks each course really has, otherwise the two halves of the split could not add
  // up to the whole contribution later on.
  const TSemaines deA = Hebdo::Intervalle(1, 20) & avant.DomaineCours[a];
  const TSemaines deB = Hebdo::Intervalle(1, 30) & avant.DomaineCours[b];
  contribuer(a, deA);
  contribuer(b, deB);
  ASSERT_TRUE(ViolationsDeLaBase::EcrireViolations(g));
  // Kept before the split, which must not change the weeks violated.
  const TSemaines violees = g.Violation(g.Violees()[0])->DomaineViole;

  // b keeps weeks 1 to 10, a copy takes the others.
  ViolationsDeLaBase::Installer();
  ASSERT_TRUE(WinCours::AllerAuCours(b));
  WinAffDomaine::ScinderCoursCourant(Hebdo::EnDomaine(Hebdo::Intervalle(1, 10)));
  const TModelePlacement apres = ModeleDeLaBase::LireModele();
  std::uint32_t copie = 0;
  // The split does not tell the number of the copy, so it is found by comparing models: a course
  // that exists now and did not before. A parent is passed over, as it is not the part that took
  // the weeks.
  for (std::uint32_t c = 1; c <= apres.NombreCours(); ++c)
    if (c != b && !avant.EstCours(c) && apres.EstCours(c) && apres.Parente[c] != CoursParent)
      copie = c;
  ASSERT_NE(copie, 0u);
  const TSemaines deBApres = deB & apres.DomaineCours[b];
  const TSemaines deCopie = deB & apres.DomaineCours[copie];
  // Both halves must have weeks of their own, or the test would pass without any contribution
  // having been divided.
  ASSERT_NE(deBApres, 0u);
  ASSERT_NE(deCopie, 0u);
  EXPECT_EQ(deBApres | deCopie, deB);

  TGestionViolationsBase lue(apres, *jeu_);
  ViolationsDeLaBase::LireViolations(lue);
  ASSERT_EQ(lue.Violees().size(), 1u);
  const TViolationModele& v = *lue.Violation(lue.Violees()[0]);
  // Violated where a meets b or its copy, as before the split.
  EXPECT_EQ(v.DomaineViole, violees);
  std::vector<std::pair<std::uint32_t, TSemaines>> relations;
  for (const std::uint32_t r : v.Relations)
    relations.emplace_back(lue.Relation(r)->Cours, lue.Relation(r)->DomaineContribution);
  std::sort(relations.begin(), relations.end());
  // The contributions that changed are cut to the weeks still violated.
  std::vector<std::pair<std::uint32_t, TSemaines>> attendues = {
      {a, deA}, {b, deBApres & violees}, {copie, deCopie & violees}};
  // If both courses run through all the weeks concerned, weeks 1 to 20 are violated: a keeps 1 to
  // 20, b is left with 1 to 10, and the copy's 11 to 30 is cut to 11 to 20.
  std::sort(attendues.begin(), attendues.end());
  EXPECT_EQ(relations, attendues);
  // Every table keeps its checks, the courses' and links' whole periods too.
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(ViolationsDeLaBaseTest, ABaseFromAnOlderFormAsksForEveryViolationAgain) {
  ViolationsDeLaBase::Installer();
  ASSERT_TRUE(WinViolation::Services.DemanderReconstruction);
  // The request outlives this call without any manager at hand; the next read of the tables picks
  // it up and uses it up.
  WinViolation::Services.DemanderReconstruction();
  TGestionViolationsBase g(modele_, *jeu_);
  ViolationsDeLaBase::LireViolations(g);
  EXPECT_TRUE(g.ReconstructionDemandee());
  // Once only.
  TGestionViolationsBase h(modele_, *jeu_);
  ViolationsDeLaBase::LireViolations(h);
  EXPECT_FALSE(h.ReconstructionDemandee());
}

TEST_F(ViolationsDeLaBaseTest, ARunOnABaseKeepingViolationsWritesThemWithItsPlacements) {
  SemainesEvaluees::Calculer();
  THoteMoteur hote;
  TCalculDeLaBase calcul(SemainesEvaluees::DeLaBase(), hote);
  EXPECT_FALSE(calcul.Violations().EstActive());
  // A run without them writes none.
  calcul.Lancer();
  ASSERT_TRUE(calcul.Ecrit());
  EXPECT_EQ(WinViolation::Unite().Nombre(), 0u);

  calcul.ActiverViolations(true);
  EXPECT_TRUE(calcul.Violations().EstActive());
  // The same object has already run once, so it is prepared again after the switch and before the
  // second run.
  calcul.PreparerCalcul();
  calcul.Lancer();
  ASSERT_TRUE(calcul.Ecrit());
  EXPECT_FALSE(calcul.Violations().ReconstructionDemandee());
  EXPECT_TRUE(ViolationsDeLaBase::BaseAvecViolations());
  // The extra row again: the count is one more than the violated keys, whatever number the run
  // finds.
  EXPECT_EQ(WinViolation::Unite().Nombre(), 1u + calcul.Violations().Violees().size());
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});

  // No run follows: switching off empties the tables at once.
  calcul.ActiverViolations(false);
  EXPECT_FALSE(calcul.Violations().EstActive());
  EXPECT_FALSE(ViolationsDeLaBase::BaseAvecViolations());
  EXPECT_EQ(WinViolation::Unite().Nombre(), 0u);
}

// Switched on outside a run, the base's violations are found from every
// placed course, as a run finds them; a base read then says in its
// relaxation settings whether it keeps them, or is to find them again
// (read from an older form).
TEST_F(ViolationsDeLaBaseTest, SwitchedOnOrOffTheBaseKeepsItsViolationsAndItsSettingsSaySoOnceRead) {
  ViolationsDeLaBase::Installer();
  tests::PlacerCollege(true);
  // A fatal failure inside the helper returns only from the helper, so the test has to stop
  // itself.
  if (HasFatalFailure()) return;
  // The counts left by the run are the reference for each later switch back on.
  const std::uint32_t parRun = WinViolation::Unite().Nombre();
  const std::uint32_t relationsParRun = WinRelationViolationCours::Unite().Nombre();
  ASSERT_GE(parRun, 1u);
  TJeuDAssouplissements& jeu = AssouplissementsDeLaBase::AssouplissementsCourants();
  auto lue = [&] {
    // The setting is turned over before the steps that follow a reading of the tables, so a value
    // that was already right cannot pass by itself: the steps have to set it.
    jeu.AvecAssouplissement = !jeu.AvecAssouplissement;
    EXPECT_TRUE(WinBase::ExecuterEtapes(WinBase::TMomentBase::ApresLectureTables, false));
    return jeu.AvecAssouplissement;
  };
  EXPECT_TRUE(lue());
  ASSERT_TRUE(ViolationsDeLaBase::Activer(false));
  EXPECT_FALSE(ViolationsDeLaBase::BaseAvecViolations());
  EXPECT_EQ(WinRelationViolationCours::Unite().Nombre(), 0u);
  EXPECT_FALSE(lue());
  ASSERT_TRUE(ViolationsDeLaBase::Activer(true));
  EXPECT_EQ(WinViolation::Unite().Nombre(), parRun);
  EXPECT_EQ(WinRelationViolationCours::Unite().Nombre(), relationsParRun);
  EXPECT_TRUE(lue());
  // A base from an older form keeps none yet, but is to work with them.
  ASSERT_TRUE(ViolationsDeLaBase::Activer(false));
  // The tables are empty at this point, yet the pending request alone must make the setting read
  // as on.
  WinViolation::Services.DemanderReconstruction();
  EXPECT_TRUE(lue());
  ASSERT_TRUE(ViolationsDeLaBase::Activer(true));
  EXPECT_EQ(WinViolation::Unite().Nombre(), parRun);
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
  // The settings are reached by reference and outlive the test, so they are left switched off.
  jeu.AvecAssouplissement = false;
}

TEST_F(ViolationsDeLaBaseTest, ALimitChangedUpdatesTheTablesAsAFullRebuildWould) {
  tests::PlacerCollege(true);
  ASSERT_TRUE(ViolationsDeLaBase::BaseAvecViolations());
  // A teacher with two placed courses on one day.
  const TModelePlacement m = ModeleDeLaBase::LireModele();
  std::uint32_t professeur = 0;
  for (std::uint32_t l = 1; l < m.LienCours.size() && professeur == 0; ++l) {
    if (m.LienGenre[l] != GenreProfesseur) continue;
    std::vector<int> parJour(static_cast<std::size_t>(m.Geometrie.NombreJours), 0);
    for (const std::uint32_t k : m.LiensDeRessource(GenreProfesseur, m.LienRessource[l])) {
      const std::uint32_t c = m.LienCours[k];
      // The counter is raised only once the earlier conditions hold, so an unplaced course is not
      // counted and a negative place never becomes an index. Dividing by the places in a day gives
      // the day from 0: with 10 places a day, place 23 falls on day 2. Reaching 2 picks the
      // teacher and ends the outer loop.
      if (m.Parente[c] != CoursParent && EstEtatPlace(m.Etat[c]) && m.Place[c] >= 0 &&
          ++parJour[static_cast<std::size_t>(m.Place[c] / m.Geometrie.PlacesParJour)] == 2)
        professeur = m.LienRessource[l];
    }
  }
  ASSERT_NE(professeur, 0u);
  const std::size_t avant = WinViolation::Unite().Nombre();
  // Two courses on one day cannot fit within a maximum of 1, so the new limit is sure to be broken
  // for this teacher.
  ASSERT_TRUE(WinProfesseur::ModifierMaxHeuresParJourProfesseur(professeur, 1));

  // What the tables hold, by key, with the weeks and the number of courses.
  auto etat = [&] {
    std::vector<std::tuple<std::uint8_t, std::uint32_t, std::uint32_t, std::uint8_t, std::uint8_t,
                           TSemaines, std::size_t>>
        e;
    // Model and manager are made afresh at each call, so the result reflects the tables and not
    // what a manager remembers. Row numbers are left out and the list is sorted, because an update
    // and a rebuild may store the same violations in a different order.
    const TModelePlacement relu = ModeleDeLaBase::LireModele();
    TGestionViolationsBase lue(relu, *jeu_);
    ViolationsDeLaBase::LireViolations(lue);
    for (const std::uint32_t n : lue.Violees()) {
      const TViolationModele& v = *lue.Violation(n);
      e.emplace_back(v.Cle.GenreRessource, v.Cle.Ressource, v.Cle.PremierJour, v.Cle.Plage,
                     v.Cle.TypeContrainte, v.DomaineViole, v.Relations.size());
    }
    std::sort(e.begin(), e.end());
    return e;
  };
  // Only this teacher is given, as a pair of kind and number; the violations of all the others
  // must come through unchanged for the comparison below to hold.
  ASSERT_TRUE(ViolationsDeLaBase::ActualiserRessources({{GenreProfesseur, professeur}}));
  const auto apresMiseAJour = etat();
  EXPECT_GT(WinViolation::Unite().Nombre(), avant);
  bool duProfesseur = false;
  for (const auto& v : apresMiseAJour)
    if (std::get<0>(v) == GenreProfesseur && std::get<1>(v) == professeur) duProfesseur = true;
  EXPECT_TRUE(duProfesseur);
  // The full rebuild serves as the reference: the partial update has to have reached the same
  // state already.
  ASSERT_TRUE(ViolationsDeLaBase::Reconstruire());
  EXPECT_EQ(etat(), apresMiseAJour);
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});

  // A base that keeps no violations is left alone.
  TGestionViolationsBase eteinte(m, *jeu_);
  ASSERT_TRUE(ViolationsDeLaBase::EcrireViolations(eteinte));
  ASSERT_TRUE(ViolationsDeLaBase::ActualiserRessources({{GenreProfesseur, professeur}}));
  ASSERT_TRUE(ViolationsDeLaBase::Reconstruire());
  EXPECT_EQ(WinViolation::Unite().Nombre(), 0u);
}

}  // namespace
}  // namespace zem
