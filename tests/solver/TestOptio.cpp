// The placement weights and preferences: the weight of odd-duration courses
// adjusted to the base, the weights validated after a read, and whether the
// weights and preferences shown are the defaults.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModeleDeTest.h"
#include "solver/placement/WinOptio.h"

namespace zem {
namespace {

using namespace tests;

// 100 teaching courses and a parent (101 in all) on a grid of two places an
// hour, impairs of them of an odd number of places; the child and the
// council count for nothing.
TModelePlacement EcoleImpaire(int impairs) {
  TModelePlacement m = ModeleDeTest();
  m.Geometrie = TGeometrie::De(5, 5, 10);
  for (int i = 0; i < 100; ++i) m.AjouterCours({.Duree = i < impairs ? 3 : 2});
  m.AjouterCours({.Duree = 1, .StatutCours = 1});
  const std::uint32_t pere = m.AjouterCours({.Duree = 2, .Parente = CoursParent});
  m.AjouterCours({.Duree = 1, .Parente = CoursFils, .CoursPere = pere});
  m.Indexer();
  return m;
}

TEST(WinOptio, TheWeightOfOddCoursesFollowsTheBase) {
  struct Cas {
    int impairs;
    std::int32_t avant, apres;
  };
  for (const Cas& c : std::vector<Cas>{
           // 9 % of odd courses, then 10 %.
           {8, 0, -70}, {10, 0, -70}, {11, 0, 0}, {11, -70, 0}, {3, -40, -40}, {50, 25, 25}}) {
    const TModelePlacement m = EcoleImpaire(c.impairs);
    std::int32_t critere = c.avant;
    WinOptio::AjusterCritereCoursImpair(critere, m);
    EXPECT_EQ(critere, c.apres) << c.impairs << " " << c.avant;
  }
  EXPECT_EQ(WinOptio::PourcentageCoursImpairs(EcoleImpaire(9)), 8);  // 9 of 101
  EXPECT_EQ(WinOptio::PourcentageCoursImpairs(ModeleDeTest()), 0);
}

TEST(WinOptio, WeightsAreValidatedAfterARead) {
  const TModelePlacement m = EcoleImpaire(0);
  WinOptio::TCriteres criteres = WinOptio::CriteresDefaut;
  criteres[4] = -5;
  criteres[10] = -1;
  criteres[9] = 0;
  WinOptio::ValiderCriteres(criteres, m);
  EXPECT_EQ(criteres[4], -200);
  EXPECT_EQ(criteres[10], -30);
  EXPECT_EQ(criteres[9], -70);
  criteres[4] = 0;
  criteres[10] = 0;
  WinOptio::ValiderCriteres(criteres, m);
  EXPECT_EQ(criteres[4], 0);
  EXPECT_EQ(criteres[10], 0);
}

TEST(WinOptio, DefaultWeightsAndPreferences) {
  const TModelePlacement deuxParHeure = EcoleImpaire(50);  // weight 9 shown, its default 0 here
  TModelePlacement unParHeure = ModeleDeTest();
  unParHeure.Indexer();
  WinOptio::TCriteres criteres = WinOptio::CriteresDefaut;
  EXPECT_TRUE(WinOptio::CriteresParDefaut(criteres, unParHeure));
  EXPECT_FALSE(WinOptio::CriteresParDefaut(criteres, deuxParHeure));
  criteres[9] = 0;
  EXPECT_TRUE(WinOptio::CriteresParDefaut(criteres, deuxParHeure));
  criteres[0] = 99;  // not shown
  EXPECT_TRUE(WinOptio::CriteresParDefaut(criteres, deuxParHeure));
  criteres[2] = -11;
  EXPECT_FALSE(WinOptio::CriteresParDefaut(criteres, unParHeure));

  criteres = WinOptio::CriteresDefaut;
  WinOptio::TPreferences p;
  EXPECT_FALSE(WinOptio::PreferencesParDefaut(criteres, p));  // weight 4 of a new base is 0
  criteres[4] = 0;
  EXPECT_TRUE(WinOptio::PreferencesParDefaut(criteres, p));
  p.TrousMiJourneeClasses = false;
  EXPECT_FALSE(WinOptio::PreferencesParDefaut(criteres, p));
}

TEST(WinOptio, ThePanelShowsSixOrSevenWeightsTheOddOneWhenAnHourHoldsTwoPlaces) {
  TModelePlacement unParHeure = ModeleDeTest();
  unParHeure.Indexer();
  const WinOptio::TTableCriteres un = WinOptio::InitialiserCriteres(unParHeure);
  const WinOptio::TTableCriteres deux = WinOptio::InitialiserCriteres(EcoleImpaire(0));
  EXPECT_EQ(WinOptio::NombreCriteresAffiches(un), 6);
  EXPECT_EQ(WinOptio::NombreCriteresAffiches(deux), 7);
  const std::vector<std::size_t> lignes{1, 2, 3, 5, 6, 7, 10};
  for (int ligne = 1; ligne <= 7; ++ligne)
    EXPECT_EQ(WinOptio::IndiceCritereDeLigne(un, ligne), lignes[static_cast<std::size_t>(ligne - 1)])
        << ligne;
  EXPECT_EQ(WinOptio::IndiceCritereDeLigne(deux, 7), 9u);
  // Few odd courses: the odd weight's default penalises them.
  EXPECT_EQ(deux[9].ValeurParDefaut, -70);
  EXPECT_EQ(WinOptio::InitialiserCriteres(EcoleImpaire(50))[9].ValeurParDefaut, 0);
  for (std::size_t k = 1; k < 8; ++k)
    if (deux[k].Affiche) {
      EXPECT_EQ(deux[k].ValeurParDefaut, WinOptio::CriteresDefaut[k]) << k;
    }
}

TEST(WinOptio, ATypedWeightIsKeptWithinTheRangeShown) {
  const WinOptio::TTableCriteres t = WinOptio::InitialiserCriteres(EcoleImpaire(0));
  struct Cas {
    std::size_t indice;
    std::string texte;
    std::optional<std::int32_t> poids;
  };
  for (const Cas& c : std::vector<Cas>{
           {1, "40", 40},            // within 0..1000
           {1, " 250 ", 250},        // trimmed
           {1, "5000", 1000},        // above the range: its top
           {1, "-8", 0},             // below: its bottom
           {2, "12", -12},           // a penalty shown positive, stored negative
           {2, "99999", -1000},      // 0..1000
           {3, "600", -500},         // 0..500
           {5, "101", 100},          // 0..100
           {9, "40", -40},           // the odd weight
           {9, "-3", 0},
           {1, "99999999999999", 1000},
           {1, "-99999999999999", 0},
           {1, "abc", std::nullopt},  // not a number: the weight is kept
           {1, "12a", std::nullopt},
           {1, "  ", std::nullopt},
       }) {
    EXPECT_EQ(WinOptio::PoidsSaisi(t[c.indice], c.texte), c.poids) << c.indice << " " << c.texte;
  }
  EXPECT_EQ(WinOptio::ValeurAffichee(t[2], -12), 12);
  EXPECT_EQ(WinOptio::ValeurAffichee(t[1], 30), 30);
  EXPECT_EQ(WinOptio::ValeurAffichee(t[2], INT32_MIN), INT32_MAX);
}

}  // namespace
}  // namespace zem
