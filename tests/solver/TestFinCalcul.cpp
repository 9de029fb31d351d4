// How a run ends when it spends its budget: a crowded school whose courses
// move one another off their places, run with a budget of turns or of time
// too small for it, ends with every course it was given either placed or in
// failure (none left off the grid untried, none placed where it breaks a
// rule), and its host is told which budget ended it. A school that cannot be
// placed whole, searched by the failure resolution, ends within its budget
// of work, the same way each time.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "VerificateurEmploiDuTemps.h"
#include "generateur/EmpreinteCalcul.h"
#include "generateur/EcolesPlacables.h"
#include "solver/control/WinOptim.h"
#include "solver/placement/HoteMoteur.h"
#include "solver/placement/WinCalcu.h"

namespace zem {
namespace {

struct HoteBorne : THoteMoteur {
  std::vector<bool> bornes;  // by the clock or not
  void SignalerBorneAtteinte(bool parLeTemps) override { bornes.push_back(parLeTemps); }
};

TEST(FinCalcul, ARunThatSpendsItsBudgetLeavesEveryCoursePlacedOrInFailure) {
  const generateur::TCalculTemoin& serre = generateur::CalculsTemoins().back();
  struct Cas {
    const char* nom;
    std::int32_t toursParCours;
    std::chrono::steady_clock::duration delai;
    TFinCalcul fin;
  };
  for (const Cas& c : std::vector<Cas>{{"turns", 0, {}, TFinCalcul::BorneTours},
                                       {"time", 10, std::chrono::nanoseconds(1), TFinCalcul::Delai}}) {
    SCOPED_TRACE(c.nom);
    generateur::TEcolePlacable ecole = generateur::EcolePlacable(serre.Taille, serre.Graine);
    TModelePlacement& m = ecole.Modele;
    TParametresEvaluation parametres;
    parametres.SemainesEvaluees = ecole.SemainesEvaluees;
    HoteBorne hote;
    TCalcul calcul(m, parametres, hote);
    calcul.Options.ToursParCours = c.toursParCours;
    calcul.Options.Delai = c.delai;
    EXPECT_EQ(calcul.BouclePlacement(), c.fin);
    EXPECT_EQ(hote.bornes, std::vector<bool>{c.fin == TFinCalcul::Delai});
    int places = 0;
    for (std::uint32_t x = 1; x <= m.NombreCours(); ++x) {
      EXPECT_NE(m.Etat[x], NonPlace) << "course " << x;
      places += EstEtatPlace(m.Etat[x]) ? 1 : 0;
    }
    EXPECT_EQ(calcul.NbResteAPlacer, 0);
    EXPECT_GT(places, 0);
    EXPECT_EQ(tests::VerifierEmploiDuTemps(m, ecole.SemainesEvaluees), std::vector<std::string>{});
  }
}

// The crowded school made impossible: each class has forty hours for the
// forty places of its week, and may take only seven places a day. Nothing
// tells the resolution that no move can cure it (each class keeps free
// places), so without a budget of the run it searches every failure to the
// end of its own budgets, round after round. With one, the run ends having
// spent about what it was given (each course left then takes one more
// evaluation, and a re-evaluation of the courses may be under way), puts
// in failure what it could not place, keeps every rule, and gives the same
// timetable twice, with its re-sorts evaluated ahead on several cores or by
// the run alone; a run given more work spends more of it.
TEST(FinCalcul, AnImpossibleSchoolEndsWithinItsBudgetOfWorkTheSameWayTwice) {
  const generateur::TCalculTemoin& serre = generateur::CalculsTemoins().back();
  struct Resultat {
    TFinCalcul fin;
    TBilanBudget bilan;
    std::int32_t echecs;
    std::string empreinte;
  };
  const auto calculer = [&](std::uint64_t budget, std::size_t evaluateurs) {
    generateur::TEcolePlacable ecole = generateur::EcolePlacable(serre.Taille, serre.Graine);
    TModelePlacement& m = ecole.Modele;
    for (std::uint32_t classe = 1; classe <= serre.Taille.Classes; ++classe)
      m.DefinirLimitesHoraires(GenreClasse, classe, {7, 0, 0});
    m.Indexer();
    TParametresEvaluation parametres;
    parametres.SemainesEvaluees = ecole.SemainesEvaluees;
    HoteBorne hote;
    TCalcul calcul(m, parametres, hote);
    calcul.Options.ProfondeurResolution = 2;
    calcul.Options.BudgetEvaluations = budget;
    calcul.Options.Evaluateurs = evaluateurs;
    WinOptim::InstallerResolution(calcul);
    Resultat r{calcul.BouclePlacement(), calcul.Bilan, 0, ""};
    for (std::uint32_t x = 1; x <= m.NombreCours(); ++x) {
      EXPECT_NE(m.Etat[x], NonPlace) << "course " << x;
      if (m.Etat[x] == EnEchec) ++r.echecs;
    }
    EXPECT_EQ(r.echecs, calcul.NbExtraitsParEtat[EnEchec]);
    EXPECT_EQ(tests::VerifierEmploiDuTemps(m, ecole.SemainesEvaluees), std::vector<std::string>{});
    const std::uint64_t marge = 2 * std::uint64_t{m.NombreCours()} + 100;
    EXPECT_LE(r.bilan.Depense, budget + marge);
    EXPECT_EQ(r.bilan.Budget, budget);
    // Every evaluation of the run is counted to one of its steps.
    std::uint64_t parEtapes = 0;
    for (const TTravailEtape& e : r.bilan.Etapes) parEtapes += e.Evaluations;
    EXPECT_EQ(parEtapes, r.bilan.Depense);
    r.empreinte = generateur::Empreinte(m);
    return r;
  };
  // Forty hours at seven a day: each class has courses with no place.
  const auto auMoins = static_cast<std::int32_t>(serre.Taille.Classes);
  const Resultat petit = calculer(4000, 3);
  EXPECT_TRUE(petit.bilan.Epuise);
  EXPECT_EQ(petit.fin, TFinCalcul::Budget);
  EXPECT_GE(petit.echecs, auMoins);
  EXPECT_GT(petit.bilan.Etapes[static_cast<std::size_t>(TEtapeCalcul::Resolution)].Evaluations, 0u);
  const Resultat encore = calculer(4000, 1);
  EXPECT_EQ(encore.empreinte, petit.empreinte);
  EXPECT_EQ(encore.bilan.Depense, petit.bilan.Depense);
  EXPECT_TRUE(encore.bilan == petit.bilan);
  const Resultat grand = calculer(12000, 3);
  EXPECT_GT(grand.bilan.Depense, petit.bilan.Depense);
  EXPECT_GE(grand.echecs, auMoins);
}

}  // namespace
}  // namespace zem
