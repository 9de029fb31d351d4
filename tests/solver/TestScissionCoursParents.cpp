// A parent course placed over some of the periods of its calendar is split
// on the model with its children: the new parent takes its other weeks and
// copies of its children at their offsets, to be placed with them in the
// same run; two parts of one parent that end at the same place are merged
// back, children with children. Going back on the trail undoes both.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "ModeleDeTest.h"
#include "solver/placement/HoteMoteur.h"
#include "solver/placement/WinCalcu.h"
#include "solver/placement/WinParametresEvaluation.h"
#include "solver/placement/WinPlacement.h"

namespace zem {
namespace scission_parents {

using namespace tests;

constexpr std::int32_t Aucune = 50;
const TSemaines T1 = Hebdo::Intervalle(1, 12);
const TSemaines T2 = Hebdo::Intervalle(13, 24);
const TSemaines T3 = Hebdo::Intervalle(25, 36);

// A school year of weeks 1 to 36 in three terms of calendar 1.
TModelePlacement ModeleTrimestres() {
  TModelePlacement m = ModeleDeTest();
  m.SemainesDeLAnnee = Hebdo::Intervalle(1, 36);
  m.SemainesFrequences[0] = m.SemainesDeLAnnee;
  m.Periodes = {{Hebdo::Annee, {1, 0}, true},
                {T1, {1, 0}, false},
                {T2, {1, 0}, false},
                {T3, {1, 0}, false}};
  return m;
}

// A parent of two hours (identifier 7) of class 3, which may be split by
// period, and its two children: the first hour with teacher 1 in room 7
// (identifier 8), the second with teacher 2 (identifier 9).
struct Parent {
  std::uint32_t pere = 0;
  std::uint32_t fils1 = 0;
  std::uint32_t fils2 = 0;
};
Parent AjouterParent(TModelePlacement& m) {
  Parent p;
  TCoursModele k{.Duree = 2, .Parente = CoursParent, .Place = Aucune, .IdentifiantCours = 7};
  k.Calendrier = 1;
  k.Fractionnable = true;
  p.pere = m.AjouterCours(k);
  m.AjouterLien(p.pere, GenreClasse, 3, Hebdo::Annee);
  const auto fils = [&](std::int32_t decalage, std::uint32_t identifiant,
                        std::uint32_t professeur) {
    TCoursModele f{.Duree = 1,
                   .Parente = CoursFils,
                   .CoursPere = p.pere,
                   .Place = decalage,
                   .IdentifiantCours = identifiant};
    f.Calendrier = 1;
    const std::uint32_t c = m.AjouterCours(f);
    m.AjouterLien(c, GenreProfesseur, professeur, Hebdo::Annee);
    return c;
  };
  p.fils1 = fils(0, 8, 1);
  m.AjouterLien(p.fils1, GenreSalle, 7, Hebdo::Annee);
  p.fils2 = fils(1, 9, 2);
  return p;
}

std::vector<TSemaines> SemainesDesLiens(const TModelePlacement& m, std::uint32_t c) {
  std::vector<TSemaines> w;
  for (const std::uint32_t l : m.LiensDuCours(c)) w.push_back(m.LienSemaines[l]);
  return w;
}

std::vector<std::uint32_t> Enfants(const TModelePlacement& m, std::uint32_t c) {
  const auto e = m.Enfants(c);
  return {e.begin(), e.end()};
}

// The courses of an identifier.
std::vector<std::uint32_t> CoursDe(const TModelePlacement& m, std::uint32_t identifiant) {
  std::vector<std::uint32_t> cours;
  for (const auto& [i, c] : m.CoursDeMemeIdentifiant(identifiant)) cours.push_back(c);
  return cours;
}

TIndexSemaines IndexTrimestres() { return TIndexSemaines(S({1, 13, 25})); }

using Forme = TModelePlacement::TFormeCours;

TEST(ScissionCoursParents, AParentPlacedOverOneTermIsSplitWithItsChildrenAndMergedBackWithThem) {
  TModelePlacement m = ModeleTrimestres();
  const Parent x = AjouterParent(m);
  m.Indexer();
  TPlacement p(m, IndexTrimestres());
  const std::size_t depart = p.PointDeReprise();

  p.PlacerCours(x.pere, Pose, 3, SemaineAB, S({1}));
  // The parent and its children keep the first term, placed.
  ASSERT_EQ(CoursDe(m, 7).size(), 2u);
  const std::uint32_t copie = CoursDe(m, 7).back();
  ASSERT_EQ(CoursDe(m, 8).size(), 2u);
  ASSERT_EQ(CoursDe(m, 9).size(), 2u);
  const std::uint32_t copie1 = CoursDe(m, 8).back();
  const std::uint32_t copie2 = CoursDe(m, 9).back();
  EXPECT_EQ(m.Etat[x.pere], Pose);
  EXPECT_EQ(m.Place[x.pere], 3);
  for (const std::uint32_t c : {x.pere, x.fils1, x.fils2}) {
    EXPECT_EQ(m.DomainePotentiel[c], T1) << c;
    EXPECT_EQ(m.DomaineCours[c], T1) << c;
  }
  EXPECT_EQ(Enfants(m, x.pere), (std::vector<std::uint32_t>{x.fils1, x.fils2}));
  EXPECT_EQ(SemainesDesLiens(m, x.fils1), (std::vector<TSemaines>{T1, T1}));
  // The other terms: a parent not placed with copies of the children at
  // their offsets.
  EXPECT_EQ(m.Etat[copie], NonPlace);
  EXPECT_EQ(Enfants(m, copie), (std::vector<std::uint32_t>{copie1, copie2}));
  for (const auto& [c, decalage] :
       {std::pair{copie, Aucune}, std::pair{copie1, 0}, std::pair{copie2, 1}}) {
    EXPECT_EQ(m.DomainePotentiel[c], T2 | T3) << c;
    EXPECT_EQ(m.DomaineCours[c], 0u) << c;
    EXPECT_EQ(m.Place[c], decalage) << c;
  }
  EXPECT_EQ(m.Etat[copie1], NonPlace);
  EXPECT_EQ(SemainesDesLiens(m, copie1), (std::vector<TSemaines>{T2 | T3, T2 | T3}));
  EXPECT_EQ(SemainesDesLiens(m, copie2), (std::vector<TSemaines>{T2 | T3}));
  EXPECT_EQ(m.FormesCours, (std::vector<Forme>{{false, x.pere, copie, T1},
                                               {false, x.fils1, copie1, T1, true},
                                               {false, x.fils2, copie2, T1, true}}));
  EXPECT_EQ(p.Occupation().OccupationHebdo(GenreProfesseur, 2, 1), 1);
  EXPECT_EQ(p.Occupation().OccupationHebdo(GenreProfesseur, 2, 13), 0);

  // The other terms placed at the same place: one parent again, the one
  // just placed, with its two children over the whole year.
  p.PlacerCours(copie, Pose, 3, SemaineAB, S({13, 25}));
  EXPECT_FALSE(m.EstCours(x.pere));
  EXPECT_FALSE(m.EstCours(x.fils1));
  EXPECT_FALSE(m.EstCours(x.fils2));
  EXPECT_EQ(m.Etat[copie], Pose);
  EXPECT_EQ(m.Place[copie], 3);
  EXPECT_EQ(Enfants(m, copie), (std::vector<std::uint32_t>{copie1, copie2}));
  for (const std::uint32_t c : {copie, copie1, copie2}) {
    EXPECT_EQ(m.DomainePotentiel[c], Hebdo::Annee) << c;
    EXPECT_EQ(m.DomaineCours[c], T1 | T2 | T3) << c;
  }
  EXPECT_EQ(m.Etat[copie2], Pose);
  EXPECT_EQ(SemainesDesLiens(m, copie1), (std::vector<TSemaines>{Hebdo::Annee, Hebdo::Annee}));
  ASSERT_EQ(m.FormesCours.size(), 6u);
  EXPECT_EQ(m.FormesCours[3], (Forme{true, copie, x.pere, 0}));
  EXPECT_EQ(m.FormesCours[4], (Forme{true, copie1, x.fils1, 0, true}));
  EXPECT_EQ(m.FormesCours[5], (Forme{true, copie2, x.fils2, 0, true}));
  for (const int w : {1, 13, 25}) {
    EXPECT_EQ(p.Occupation().OccupationHebdo(GenreSalle, 7, w), 1) << w;
    EXPECT_EQ(p.Occupation().OccupationHebdo(GenreProfesseur, 2, w), 1) << w;
  }

  // Back to the start: the one parent and its children, not placed.
  p.RevenirA(depart);
  for (const std::uint32_t c : {x.pere, x.fils1, x.fils2}) {
    EXPECT_TRUE(m.EstCours(c)) << c;
    EXPECT_EQ(m.DomainePotentiel[c], Hebdo::Annee) << c;
    EXPECT_EQ(m.DomaineCours[c], 0u) << c;
  }
  for (const std::uint32_t c : {copie, copie1, copie2}) EXPECT_FALSE(m.EstCours(c)) << c;
  EXPECT_EQ(m.Etat[x.pere], NonPlace);
  EXPECT_EQ(Enfants(m, x.pere), (std::vector<std::uint32_t>{x.fils1, x.fils2}));
  EXPECT_EQ(SemainesDesLiens(m, x.fils1), (std::vector<TSemaines>{Hebdo::Annee, Hebdo::Annee}));
  EXPECT_TRUE(m.FormesCours.empty());
  for (const int w : {1, 13, 25}) EXPECT_EQ(p.Occupation().OccupationHebdo(GenreSalle, 7, w), 0);
}

// Two parts of a parent are merged only when their children are alike two
// by two; a parent whose children stand apart stays two courses.
TEST(ScissionCoursParents, PartsOfAParentWhoseChildrenDifferStayApart) {
  TModelePlacement m = ModeleTrimestres();
  const Parent x = AjouterParent(m);
  m.Indexer();
  TPlacement p(m, IndexTrimestres());
  p.PlacerCours(x.pere, Pose, 3, SemaineAB, S({1}));
  const std::uint32_t copie = CoursDe(m, 7).back();
  const std::uint32_t copie2 = CoursDe(m, 9).back();
  // The second child of the new parent at another offset.
  m.DefinirPlace(copie2, 0);
  p.PlacerCours(copie, Pose, 3, SemaineAB, S({13, 25}));
  EXPECT_TRUE(m.EstCours(x.pere));
  EXPECT_EQ(CoursDe(m, 7).size(), 2u);
  EXPECT_EQ(m.DomaineCours[copie], T2 | T3);
  EXPECT_EQ(m.FormesCours.size(), 3u);
}

// A parent in the way of a course placed over one term loses that term
// only, with its children: its other terms stay where they were, children
// and all.
TEST(ScissionCoursParents, AParentInTheWayKeepsItsOtherTermsWithItsChildren) {
  TModelePlacement m = ModeleTrimestres();
  const Parent y = AjouterParent(m);
  TCoursModele k{.Duree = 1, .Place = Aucune, .IdentifiantCours = 20};
  k.Calendrier = 1;
  k.Fractionnable = true;
  const std::uint32_t x = m.AjouterCours(k);
  m.AjouterLien(x, GenreProfesseur, 2, Hebdo::Annee);
  m.Indexer();
  TPlacement p(m, IndexTrimestres());
  p.PlacerCours(y.pere, Pose, 4, SemaineAB, Hebdo::Annee);
  ASSERT_EQ(m.DomaineCours[y.fils2], T1 | T2 | T3);
  // Teacher 2's hour of the parent is at 5.
  p.PlacerCours(x, Pose, 5, SemaineAB, S({1}));
  EXPECT_EQ(m.Place[x], 5);
  EXPECT_EQ(m.DomaineCours[x], T1);
  EXPECT_EQ(m.Etat[y.pere], NonPlace);
  EXPECT_EQ(m.DomainePotentiel[y.pere], T1);
  EXPECT_EQ(m.Etat[y.fils2], NonPlace);
  ASSERT_EQ(CoursDe(m, 7).size(), 2u);
  const std::uint32_t reste = CoursDe(m, 7).back();
  EXPECT_EQ(m.Etat[reste], Pose);
  EXPECT_EQ(m.Place[reste], 4);
  EXPECT_EQ(m.DomaineCours[reste], T2 | T3);
  ASSERT_EQ(m.Enfants(reste).size(), 2u);
  for (const std::uint32_t f : m.Enfants(reste)) {
    EXPECT_EQ(m.Etat[f], Pose) << f;
    EXPECT_EQ(m.DomaineCours[f], T2 | T3) << f;
  }
  EXPECT_EQ(p.Occupation().OccupationHebdo(GenreProfesseur, 2, 1), 1);
  EXPECT_EQ(p.Occupation().OccupationHebdo(GenreProfesseur, 2, 13), 1);
  EXPECT_EQ(p.Occupation().OccupationHebdo(GenreSalle, 7, 1), 0);
  EXPECT_EQ(p.Occupation().OccupationHebdo(GenreSalle, 7, 25), 1);
}

// A run: the parent fits at one place in the first term and at another in
// the others; both parents are placed, each with its children.
TEST(ScissionCoursParents, ARunPlacesEachPartOfAParentWithItsChildren) {
  TModelePlacement m = ModeleTrimestres();
  const Parent x = AjouterParent(m);
  const auto indisponible = [&](TSemaines semaines, std::int32_t debut, std::int32_t fin) {
    m.AjouterDisponibilite({ArticleCours, x.pere, IndisponibiliteDure, debut, fin, semaines});
  };
  indisponible(T1, 0, 2);
  indisponible(T1, 5, 49);
  indisponible(T2 | T3, 0, 19);
  indisponible(T2 | T3, 22, 49);
  m.Indexer();
  TParametresEvaluation parametres;
  const std::vector<TPeriodeEvaluee> periodes{{T1, {1, 0}}, {T2, {1, 0}}, {T3, {1, 0}}};
  parametres.CalculerSemainesEvaluees(m.SemainesFrequences, periodes);
  THoteMoteur hote;
  TCalcul calcul(m, parametres, hote);
  const std::size_t depart = calcul.Placement().PointDeReprise();
  calcul.LancerCalcul();
  std::vector<std::pair<std::int32_t, TSemaines>> parts;
  for (const std::uint32_t c : CoursDe(m, 7)) {
    EXPECT_EQ(m.Etat[c], Pose) << c;
    parts.emplace_back(m.Place[c], m.DomaineCours[c]);
    ASSERT_EQ(m.Enfants(c).size(), 2u) << c;
    for (const std::uint32_t f : m.Enfants(c)) {
      EXPECT_EQ(m.Etat[f], Pose) << f;
      EXPECT_EQ(m.DomaineCours[f], m.DomaineCours[c]) << f;
    }
  }
  std::sort(parts.begin(), parts.end());
  EXPECT_EQ(parts, (std::vector<std::pair<std::int32_t, TSemaines>>{{3, T1}, {20, T2 | T3}}));
  // Each teacher holds its hour in every term, at its parent's place.
  EXPECT_EQ(calcul.Placement().Occupation().OccupationHebdo(GenreProfesseur, 1, 1), 1);
  EXPECT_EQ(calcul.Placement().Occupation().OccupationHebdo(GenreProfesseur, 1, 13), 1);
  EXPECT_EQ(calcul.Placement().Occupation().OccupationHebdo(GenreProfesseur, 2, 25), 1);
  // The run taken back: the one parent with its two children.
  calcul.Placement().RevenirA(depart);
  EXPECT_EQ(CoursDe(m, 7), (std::vector<std::uint32_t>{x.pere}));
  EXPECT_EQ(Enfants(m, x.pere), (std::vector<std::uint32_t>{x.fils1, x.fils2}));
  EXPECT_EQ(m.Etat[x.pere], NonPlace);
  EXPECT_EQ(m.DomainePotentiel[x.fils2], Hebdo::Annee);
}

}  // namespace scission_parents
}  // namespace zem
