// The arithmetic of the values of places and of the engine's other bounded
// sums, operand by operand at every boundary; the week sets as words and
// their 7-byte form; the compact index of the evaluated weeks.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ModeleDeTest.h"
#include "framework/Mathematique.h"
#include "solver/modele/Semaines.h"
#include "solver/placement/ValeurPlace.h"

namespace zem {
namespace {

using namespace tests;

constexpr std::int32_t Max = ValeurPlace::PlusGrande;
constexpr std::int32_t Bas = ValeurPlace::PlusPetite;

TEST(ValeurPlace, AdditionSaturatesAndTheMarkerAbsorbs) {
  struct Cas {
    std::int32_t valeur, montant, attendu;
  };
  const std::vector<Cas> cas = {
      {2147483640, 10, Max},    // saturates above
      {-2147483640, -10, Bas},  // saturates below, never on the marker
      {Max - 1, 1, Max},
      {Max - 1, 2, Max},
      {Max, 1, Max},
      {Max, -10, Max - 10},  // 2147483647 is no infinity here
      {Imp, 5, Imp},
      {Imp, -5, Imp},
      {Imp, Max, Imp},
      {Imp, INT32_MIN, Imp},
      {7, 0, 7},
      {Imp, 0, Imp},
      {-100, 50, -50},
      {0, Max, Max},
      {-1, Max, 2147483646},
      {Bas, -1, Bas},
      {Bas, 1, -2147483645},
      {-2147483645, -1, Bas},
      {-2147483645, -2, Bas},
      {1, Imp, Bas},  // the marker as an amount: no marker
      {0, INT32_MIN, Bas},
      {1, INT32_MIN, Bas},
      {3, INT32_MIN, -2147483645},
      {INT32_MIN, 5, -2147483643},
      {INT32_MIN, -1, Bas},
      {2000000000, -2100000000, -100000000},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(ValeurPlace::Ajouter(c.valeur, c.montant), c.attendu)
        << c.valeur << " + " << c.montant;
    // Only the marker itself is ever impossible after an addition.
    if (c.valeur != Imp) {
      EXPECT_NE(ValeurPlace::Ajouter(c.valeur, c.montant), Imp);
    }
  }
  EXPECT_EQ(ValeurPlace::Oppose(INT32_MIN), Max);
  EXPECT_EQ(ValeurPlace::Oppose(-5), 5);
  EXPECT_TRUE(ValeurPlace::EstImpossible(Imp));
  EXPECT_TRUE(ValeurPlace::EstImpossible(INT32_MIN));
  EXPECT_FALSE(ValeurPlace::EstImpossible(Bas));
}

// The bounded sums and products of urgencies and thresholds, where both
// 2147483647 and -2147483647 absorb.
TEST(ValeurPlace, BoundedSumsAndProductsOfTheEngine) {
  struct CasSomme {
    std::int32_t valeur, ajout, attendu;
    bool moinsInfini;
  };
  const std::vector<CasSomme> sommes = {
      {Max, -5, Max, false},
      {Imp, 5, Imp, true},
      {5, Imp, Imp, true},
      {5, Max, Max, false},
      {2147483000, 1000, Max, false},
      {-2147483000, -1000, Bas, true},
      {-10, -20, -30, false},
  };
  for (const CasSomme& c : sommes) {
    std::int32_t v = c.valeur;
    EXPECT_EQ(TMethodesMathematique::AjouterBorne(v, c.ajout), c.moinsInfini) << c.valeur;
    EXPECT_EQ(v, c.attendu) << c.valeur << " + " << c.ajout;
  }
  struct CasProduit {
    std::int32_t a, b, attendu;
  };
  const std::vector<CasProduit> produits = {
      {0, Max, 0},
      {0, INT32_MIN, 0},
      {-10, 31, -310},
      {65536, 32768, Max},
      {-65536, 32768, Imp},
      {-65536, -32768, Max},
      {46340, 46340, 2147395600},
      {1, Imp, Imp},
      {-1, Imp, Max},
      {Max, 2, Max},
  };
  for (const CasProduit& c : produits)
    EXPECT_EQ(TMethodesMathematique::MultiplierBorne(c.a, c.b), c.attendu) << c.a << " x " << c.b;
}

TEST(Semaines, WordsAndTheirSevenByteForm) {
  const TypeDomaineHebdomadaire d{1, 8, 9, 52};
  const TSemaines s = Hebdo::DepuisDomaine(d);
  EXPECT_EQ(s, S({1, 8, 9, 52}));
  EXPECT_EQ(Hebdo::EnDomaine(s), d);
  EXPECT_EQ(Hebdo::DepuisDomaine(TypeDomaineHebdomadaire::Plein()), Hebdo::Annee);
  EXPECT_EQ(Hebdo::EnDomaine(~TSemaines{0}), TypeDomaineHebdomadaire::Plein());
  EXPECT_EQ(Hebdo::Seule(0), 0u);
  EXPECT_EQ(Hebdo::Seule(53), 0u);
  EXPECT_EQ(Hebdo::Intervalle(-3, 2), S({1, 2}));
  EXPECT_EQ(Hebdo::Intervalle(51, 60), S({51, 52}));
  EXPECT_EQ(Hebdo::Intervalle(5, 4), 0u);
  EXPECT_EQ(Hebdo::Nombre(Hebdo::Annee), 52);
  EXPECT_EQ(Hebdo::Premiere(0), 0);
  EXPECT_EQ(Hebdo::Premiere(S({7, 9})), 7);
  EXPECT_EQ(RaisonSeule(64), 0u);
  EXPECT_EQ(RaisonSeule(-1), 0u);
}

TEST(Semaines, TheIndexNumbersTheEvaluatedWeeksInOrder) {
  const TIndexSemaines index(S({3, 10, 11, 40}) | TSemaines{1});  // bit 0 is no week
  EXPECT_EQ(index.Nombre(), 4);
  EXPECT_EQ(index.Rang(3), 0);
  EXPECT_EQ(index.Rang(11), 2);
  EXPECT_EQ(index.Rang(40), 3);
  EXPECT_EQ(index.Rang(4), -1);
  EXPECT_EQ(index.Rang(0), -1);
  EXPECT_EQ(index.Semaine(1), 10);
  EXPECT_EQ(index.Semaine(4), 0);
  std::vector<std::pair<int, int>> vus;
  index.PourChaque(S({1, 10, 40, 52}), [&](int w, int k) { vus.emplace_back(w, k); });
  EXPECT_EQ(vus, (std::vector<std::pair<int, int>>{{10, 1}, {40, 3}}));
}

}  // namespace
}  // namespace zem
