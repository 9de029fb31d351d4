// The occupancy rate: fractions kept simplified, the parallel parts of a
// class, the course places per week (a single week and the A and B week
// kinds counted twice, a class adding its parts' shares), and the rate,
// 2147483647 for a resource without any place.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/relations/WinPartition.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/WinResso.h"

namespace zem::tests {
namespace {

namespace R = WinResso;
using F = R::TFraction;

TEST(TauxOccupation, FractionsStaySimplifiedWithANonNegativeDenominator) {
  struct Cas {
    F a, b;
    F somme, quotient;
  };
  const Cas cas[] = {
      {{1, 2}, {1, 3}, {5, 6}, {3, 2}},
      {{4, 6}, {-2, 3}, {0, 1}, {-1, 1}},
      {{3, 4}, {0, 1}, {3, 4}, {1, 0}},  // divided by nothing: the denominator 0
  };
  for (const Cas& c : cas) {
    F a, b, s, q;
    R::Fraction(c.a.Numerateur, c.a.Denominateur, a);
    R::Fraction(c.b.Numerateur, c.b.Denominateur, b);
    R::AjouterFractions(a, b, s);
    R::DiviserFractions(a, b, q);
    EXPECT_EQ(s, c.somme) << c.a.Numerateur << "/" << c.a.Denominateur;
    EXPECT_EQ(q, c.quotient) << c.a.Numerateur << "/" << c.a.Denominateur;
  }
  F f;
  R::Fraction(4, -6, f);
  EXPECT_EQ(f, (F{-2, 3}));
  EXPECT_EQ(R::PGCD(12, 18), 6);
  EXPECT_EQ(R::PGCD(7, 0), 7);
}

struct EcoleTaux : EcoleGrilles {
  std::uint32_t g3 = 0;
  EcoleTaux() {
    EXPECT_TRUE(WinPartition::CreerPartition("Options", c6A, false));
    const std::uint32_t partition = WinPartition::Unite().NumeroCourant();
    EXPECT_TRUE(WinPartieDeClasse::CreerPartieDeClasse("O1", c6A, partition, false));
    g3 = WinPartieDeClasse::Unite().NumeroCourant();
    for (const auto& [a, b] : {std::pair{g1, g2}, std::pair{g1, g3}, std::pair{g2, g3}})
      WinRelationPartiesDeClasse::SupprimerRelationsPartiesDeClasse(a, b);
  }
  static void Potentiel(std::uint32_t cours, const TypeDomaineHebdomadaire& w) {
    ASSERT_TRUE(WinCours::AllerAuCours(cours));
    WinCours::Unite().Tampon()->DomainePotentiel = w;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  }
};

TEST(TauxOccupation, PartsRunInParallelUnlessLinkedTheMostLinkedLeavingFirst) {
  EcoleTaux e;
  std::vector<std::int32_t> n;
  R::CompterPartiesParalleles({e.g1, e.g2}, n);
  EXPECT_EQ(n, (std::vector<std::int32_t>{2, 2}));
  // Only the second and third linked: each part counts 2.
  ASSERT_TRUE(WinRelationPartiesDeClasse::CreerRelationsPartiesDeClasse(e.g2, e.g3, false));
  R::CompterPartiesParalleles({e.g1, e.g2, e.g3}, n);
  EXPECT_EQ(n, (std::vector<std::int32_t>{2, 2, 2}));
  // None linked: three in parallel.
  ASSERT_TRUE(WinRelationPartiesDeClasse::SupprimerRelationsPartiesDeClasse(e.g2, e.g3));
  R::CompterPartiesParalleles({e.g1, e.g2, e.g3}, n);
  EXPECT_EQ(n, (std::vector<std::int32_t>{3, 3, 3}));
  R::CompterPartiesParalleles({}, n);
  EXPECT_TRUE(n.empty());
}

TEST(TauxOccupation, CoursePlacesCountASingleWeekAndBothWeekKindsTwice) {
  EcoleTaux e;
  const TypeDomaineHebdomadaire dix = TypeDomaineHebdomadaire::Intervalle(1, 10);
  const std::uint32_t unique = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}});
  EcoleTaux::Potentiel(unique, TypeDomaineHebdomadaire::Intervalle(5, 5));
  WinCours::AllerAuCours(unique);
  WinCours::Unite().Tampon()->Periode = 0;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  F f;
  R::HeuresCoursRessource(dix, 0, e.Dupont, 0, f);
  EXPECT_EQ(f, (F{1, 5}));  // 2 places on one week, doubled: 4 over 2 x 10
  const std::uint32_t ab = e.Cours(e.Maths, 2, WinFrequence::SemaineAB, {{L::Professeur, e.Martin}});
  EcoleTaux::Potentiel(ab, AnneeEntiere);
  R::HeuresCoursRessource(dix, 0, e.Martin, 0, f);
  EXPECT_EQ(f, (F{2, 1}));  // 10 weeks doubled, 2 places: 40 over 20
  // A class adds its parts' places, each divided by its parallel parts.
  const std::uint32_t classe = e.Cours(e.Francais, 2, A, {{L::Classe, e.c6A}});
  const std::uint32_t partie = e.Cours(e.Maths, 2, A, {{L::PartieDeClasse, e.g1}});
  for (std::uint32_t c : {classe, partie}) {
    EcoleTaux::Potentiel(c, AnneeEntiere);
    WinCours::AllerAuCours(c);
    WinCours::Unite().Tampon()->Periode = 0;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  }
  R::HeuresCoursRessource(dix, 2, e.c6A, 0, f);
  EXPECT_EQ(f, (F{4, 3}));  // 1 of its own, 1 of G1 shared by 3 parallel parts
}

TEST(TauxOccupation, ARateIsCoursePlacesOverAvailablePlacesAndNoPlaceGivesMaxInt) {
  EcoleTaux e;
  const TypeDomaineHebdomadaire dix = TypeDomaineHebdomadaire::Intervalle(1, 10);
  const std::uint32_t c = e.Cours(e.Francais, 4, AB, {{L::Professeur, e.Dupont}});
  EcoleTaux::Potentiel(c, AnneeEntiere);
  WinCours::AllerAuCours(c);
  WinCours::Unite().Tampon()->Periode = 0;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  WinPreference::InfosBaseCourante().SemainesFeriees = {};
  TypeGeometrieGrille& grille = WinPreference::DimensionsGrille(NetBase::BaseCourante);
  const std::int32_t places = grille.PlacesParSemaine;
  ASSERT_GT(places, 0);
  EXPECT_EQ(R::TauxOccupationRessource(0, e.Dupont, 0, dix), 200 / places);
  EXPECT_EQ(R::TauxOccupationRessource(0, e.Bernard, 0, dix), 0);
  grille.PlacesParSemaine = 0;
  EXPECT_EQ(R::TauxOccupationRessource(0, e.Dupont, 0, dix), 2147483647);
  grille.PlacesParSemaine = places;
}

}  // namespace
}  // namespace zem::tests
