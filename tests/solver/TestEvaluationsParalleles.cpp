// The evaluations worked out ahead of a re-sort on several evaluators: every
// course handed to them comes back to the run's evaluation as a kept result,
// whichever evaluator's queue it fell in and however unevenly the courses
// fill the queues, and no other course gets one.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BancRegles.h"
#include "solver/placement/WinEvaluation.h"
#include "solver/placement/WinEvaluationsParalleles.h"
#include "solver/placement/WinParametresEvaluation.h"
#include "solver/placement/WinPlacement.h"

namespace zem {
namespace {

using namespace tests;

TEST(EvaluationsParalleles, EveryCourseHandedOutComesBackWithItsResultAndNoOther) {
  struct Cas {
    std::string nom;
    std::size_t evaluateurs;
    // The courses handed out, by number.
    std::vector<std::uint32_t> cours;
  };
  std::vector<std::uint32_t> tous, memeSuite, espaces;
  for (std::uint32_t c = 1; c <= 70; ++c) tous.push_back(c);
  // Numbers of one run of sixteen fill one queue alone: the others take
  // them from its back.
  for (std::uint32_t c = 1; c < 16; ++c) memeSuite.push_back(c);
  for (std::uint32_t c = 3; c <= 70; c += 7) espaces.push_back(c);
  const std::vector<Cas> cas{
      {"every course, alone", 1, tous},
      {"every course, two evaluators", 2, tous},
      {"every course, three evaluators", 3, tous},
      {"every course, eight evaluators", 8, tous},
      {"one run of numbers, eight evaluators", 8, memeSuite},
      {"courses spread out, three evaluators", 3, espaces},
      {"fewer courses than evaluators", 8, {5, 40}},
      {"one course", 4, {17}},
  };
  for (const Cas& x : cas) {
    BancRegles b;
    for (std::uint32_t c = 1; c <= 70; ++c) {
      const std::uint32_t n = b.m.AjouterCours({.Place = 50});
      // A few teachers and classes, so that the courses read different
      // resources.
      b.m.AjouterLien(n, GenreProfesseur, 1 + c % 5, Hebdo::Annee);
      b.m.AjouterLien(n, GenreClasse, 1 + c % 3, Hebdo::Annee);
    }
    b.Preparer();
    TParametresEvaluation parametres;
    parametres.SemainesEvaluees = b.index.Semaines();
    TEvaluation principale(b.m, *b.jeu, *b.valeurs, parametres);
    TOccupationRessources occupation;
    occupation.Dimensionner(b.m, b.index);
    TEvaluationsParalleles paralleles(b.m, occupation, b.index, x.evaluateurs);
    const std::vector<std::int32_t> occupations;
    paralleles.Preparer(x.cours, principale, occupations);
    for (std::uint32_t c = 1; c <= 70; ++c) {
      const bool donne = std::find(x.cours.begin(), x.cours.end(), c) != x.cours.end();
      EXPECT_EQ(principale.ResultatGardeCourant(c), donne) << x.nom << ", course " << c;
    }
    // A second drain over the same courses, the evaluators' queues emptied
    // by the first, hands every one out again.
    principale.OublierResultatsGardes();
    paralleles.Preparer(x.cours, principale, occupations);
    for (const std::uint32_t c : x.cours)
      EXPECT_TRUE(principale.ResultatGardeCourant(c)) << x.nom << ", again, course " << c;
  }
}

}  // namespace
}  // namespace zem
