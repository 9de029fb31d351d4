// How a run ends when it spends its budget: a crowded school whose courses
// move one another off their places, run with a budget of turns or of time
// too small for it, ends with every course it was given either placed or in
// failure (none left off the grid untried, none placed where it breaks a
// rule), and its host is told which budget ended it.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "VerificateurEmploiDuTemps.h"
#include "generateur/EmpreinteCalcul.h"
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

}  // namespace
}  // namespace zem
