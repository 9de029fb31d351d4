// A timetabler's road through the grids: a generated collège with its
// courses placed, one of them moved on a teacher's grid to a place its
// evaluation shows free, then two courses of that teacher exchanged; every
// table's check holds after each step.

#include <gtest/gtest.h>

#include "EcoleGrilles.h"
#include "generateur/Generateur.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/WinGrillEvaluation.h"

namespace zem::tests {
namespace {

namespace WG = WinGrill;

// Each test gets its own generated collège. A fatal failure in SetUp skips the test body but still
// runs TearDown, so a test starts only from tables that passed their check, and a later table
// error comes from the test's own steps.
struct CollegePlace : ::testing::Test {
  generateur::TBaseGeneree Base;
  void SetUp() override {
    std::string erreur;
    ASSERT_TRUE(generateur::College(Base, 60, false, &erreur)) << erreur;
    ASSERT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
  }
  void TearDown() override {
    // The evaluation is held by WinGrill, not by the fixture, so it would outlast the test if it
    // were not dropped here.
    WG::OublierEvaluation();
    generateur::LibererCollege();
  }
  // Returns a copy, so a record read before a move keeps the old place for comparison. A failed
  // read is reported without stopping the test.
  static TCours Lire(std::uint32_t cours) {
    TCours c{};
    EXPECT_TRUE(C::Unite().CopierArticle(cours, &c));
    return c;
  }
  // The placed simple courses of a teacher.
  std::vector<std::uint32_t> CoursPlaces(std::uint32_t professeur) const {
    std::vector<std::uint32_t> r;
    for (const std::uint32_t c : Base.Cours) {
      const TCours k = Lire(c);
      if (C::EstPlace(k.Etat) && k.Parente == C::CoursSimple &&
          L::RessourceDansCours(L::Professeur, professeur, c, AnneeEntiere, false, false))
        r.push_back(c);
    }
    return r;
  }
};

TEST_F(CollegePlace, ACourseIsMovedWhereItsEvaluationShowsItFreeAndTwoCoursesAreExchanged) {
  ReponsesScriptees reponses;
  // Any question the placement asks is answered yes, so no step waits for a user.
  reponses.ReponseParDefaut(mrYes);
  std::uint32_t professeur = 0;
  std::vector<std::uint32_t> siens;
  for (const std::uint32_t p : Base.Professeurs) {
    siens = CoursPlaces(p);
    if (siens.size() >= 2) {
      professeur = p;
      break;
    }
  }
  ASSERT_NE(professeur, 0u);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  GrilleDeTest grille;
  grille.DefinirGenre(WinMulti::AffichageProfesseur);
  grille.DefinirMode(AB);
  grille.DefinirRessource(professeur);
  grille.DefinirSemaines(annee);
  // The first course clicked twice: its places evaluated.
  const std::uint32_t cours = siens.front();
  const TCours avant = Lire(cours);
  ASSERT_TRUE(C::AllerAuCours(cours));
  WG::EvaluerCoursCourant(annee);
  ASSERT_EQ(WG::CoursEvalue(), cours);
  const std::int64_t parSemaine = Blocs::PlacesParSemaine();
  std::int64_t libre = -1;
  for (std::int64_t p = 0; p < parSemaine && libre < 0; ++p) {
    // The course's own place is passed over: choosing it would let the test succeed without moving
    // anything.
    if (p == avant.Place) continue;
    bool possible = true;
    // The place must be evaluated and not refused in both week halves: free in A but refused in B
    // leaves possible false, and the search goes on.
    for (const std::uint8_t demi : {A, B}) {
      WG::TEvaluationPlace e{};
      bool marque = false;
      possible = possible && WG::EvaluationDeLaPlace(p, demi, e, marque) &&
                 e != WG::TEvaluationPlace::Refusee;
    }
    if (possible) libre = p;
  }
  ASSERT_GE(libre, 0) << "a free place for the course";
  ASSERT_TRUE(C::AllerAuCours(cours));
  grille.PlacerBlocCourant(nullptr);
  TBloc& bloc = *grille.BlocCourant();
  const std::int64_t ppj = grille.PremierePlaceLigne(1) - grille.PremierePlaceLigne(0);
  // The row comes from a whole division: with 20 places per row, place 47 falls on row 2.
  bloc.Ligne = &grille.Ligne(static_cast<int>(libre / ppj));
  bloc.DefinirPlace(static_cast<std::uint32_t>(libre));
  bloc.DefinirEtat(avant.Periode);
  EXPECT_TRUE(WG::PlacerCoursDuBloc(grille));
  EXPECT_EQ(Lire(cours).Place, libre);
  EXPECT_TRUE(C::EstPlace(Lire(cours).Etat));
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});

  // Two courses of a teacher that can exchange their places (moving other
  // courses off when they must), exchanged.
  bool echange = false;
  // The teachers' courses are listed afresh, since the move above changed a place. Starting j at i
  // + 1 tries each pair once.
  for (std::size_t k = 0; k < Base.Professeurs.size() && !echange; ++k) {
    siens = CoursPlaces(Base.Professeurs[k]);
    for (std::size_t i = 0; i < siens.size() && !echange; ++i)
      for (std::size_t j = i + 1; j < siens.size() && !echange; ++j) {
        std::vector<std::uint32_t> autres;
        if (!WG::PermutationPossible(siens[i], siens[j], autres)) continue;
        // Both places are read before the exchange, which overwrites them.
        const std::int32_t pi = Lire(siens[i]).Place, pj = Lire(siens[j]).Place;
        ASSERT_TRUE(WG::PermuterCours(siens[i], siens[j]));
        EXPECT_EQ(Lire(siens[i]).Place, pj);
        EXPECT_EQ(Lire(siens[j]).Place, pi);
        // The courses named in autres had to give way, so they must end up unplaced.
        for (const std::uint32_t a : autres) EXPECT_FALSE(C::EstPlace(Lire(a).Etat)) << a;
        echange = true;
      }
  }
  // Without this check, a base where no pair can be exchanged would pass with nothing tested.
  EXPECT_TRUE(echange);
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
}

}  // namespace
}  // namespace zem::tests
