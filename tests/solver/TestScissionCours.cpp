// A course placed over some of the periods of its calendar is split on the
// model: it keeps those periods, and a new course with the same identifier,
// links and availabilities takes its other weeks, to be placed on its own in
// the same run; two parts of one course that end at the same place are
// merged back into one. Going back on the trail undoes both.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ModeleDeTest.h"
#include "solver/placement/HoteMoteur.h"
#include "solver/placement/WinCalcu.h"
#include "solver/placement/WinParametresEvaluation.h"
#include "solver/placement/WinPlacement.h"

namespace zem {
namespace scission_cours {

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

// A course of calendar 1 with the teacher and the room over the whole year.
std::uint32_t Cours(TModelePlacement& m, std::uint32_t identifiant, bool fractionnable,
                    std::uint32_t professeur = 1, std::uint32_t salle = 7) {
  TCoursModele k{.Duree = 1, .Place = Aucune, .IdentifiantCours = identifiant};
  k.Calendrier = 1;
  k.Fractionnable = fractionnable;
  const std::uint32_t c = m.AjouterCours(k);
  m.AjouterLien(c, GenreProfesseur, professeur, Hebdo::Annee);
  m.AjouterLien(c, GenreSalle, salle, Hebdo::Annee);
  return c;
}

std::vector<TSemaines> SemainesDesLiens(const TModelePlacement& m, std::uint32_t c) {
  std::vector<TSemaines> w;
  for (const std::uint32_t l : m.LiensDuCours(c)) w.push_back(m.LienSemaines[l]);
  return w;
}

TIndexSemaines IndexTrimestres() { return TIndexSemaines(S({1, 13, 25})); }

TEST(ScissionCours, APlacementOverOneTermSplitsTheCourseAndTheSamePlaceMergesItBack) {
  TModelePlacement m = ModeleTrimestres();
  const std::uint32_t x = Cours(m, 7, true);
  m.Indexer();
  TPlacement p(m, IndexTrimestres());
  const std::uint32_t copie = m.NombreCours() + 1;
  const std::size_t depart = p.PointDeReprise();

  p.PlacerCours(x, Pose, 3, SemaineAB, S({1}));
  ASSERT_TRUE(m.EstCours(copie));
  EXPECT_EQ(m.Etat[x], Pose);
  EXPECT_EQ(m.DomainePotentiel[x], T1);
  EXPECT_EQ(m.DomaineCours[x], T1);
  EXPECT_EQ(SemainesDesLiens(m, x), (std::vector<TSemaines>{T1, T1}));
  // The other terms are a course not placed, of the same identifier.
  EXPECT_EQ(m.Etat[copie], NonPlace);
  EXPECT_EQ(m.DomainePotentiel[copie], T2 | T3);
  EXPECT_EQ(m.DomaineCours[copie], 0u);
  EXPECT_EQ(m.IdentifiantCours[copie], 7u);
  EXPECT_EQ(m.Fractionnable[copie], 1);
  EXPECT_EQ(SemainesDesLiens(m, copie), (std::vector<TSemaines>{T2 | T3, T2 | T3}));
  EXPECT_EQ(m.FormesCours,
            (std::vector<TModelePlacement::TFormeCours>{{false, x, copie, T1}}));
  EXPECT_EQ(p.Occupation().OccupationHebdo(GenreProfesseur, 1, 1), 1);
  EXPECT_EQ(p.Occupation().OccupationHebdo(GenreProfesseur, 1, 13), 0);

  // The other terms placed at the same place: one course again, the one
  // just placed, over the whole year.
  p.PlacerCours(copie, Pose, 3, SemaineAB, S({13, 25}));
  EXPECT_FALSE(m.EstCours(x));
  EXPECT_EQ(m.Etat[copie], Pose);
  EXPECT_EQ(m.Place[copie], 3);
  EXPECT_EQ(m.DomainePotentiel[copie], Hebdo::Annee);
  EXPECT_EQ(m.DomaineCours[copie], T1 | T2 | T3);
  EXPECT_EQ(SemainesDesLiens(m, copie), (std::vector<TSemaines>{Hebdo::Annee, Hebdo::Annee}));
  EXPECT_EQ(m.FormesCours.size(), 2u);
  EXPECT_EQ(m.FormesCours.back(), (TModelePlacement::TFormeCours{true, copie, x, 0}));
  EXPECT_EQ(m.CoursDeMemeIdentifiant(7).size(), 1u);
  for (const int w : {1, 13, 25}) EXPECT_EQ(p.Occupation().OccupationHebdo(GenreSalle, 7, w), 1);

  // Back to the start: the one course as it was, not placed.
  p.RevenirA(depart);
  EXPECT_TRUE(m.EstCours(x));
  EXPECT_FALSE(m.EstCours(copie));
  EXPECT_EQ(m.Etat[x], NonPlace);
  EXPECT_EQ(m.DomainePotentiel[x], Hebdo::Annee);
  EXPECT_EQ(SemainesDesLiens(m, x), (std::vector<TSemaines>{Hebdo::Annee, Hebdo::Annee}));
  EXPECT_TRUE(m.FormesCours.empty());
  EXPECT_EQ(m.CoursDeMemeIdentifiant(7).size(), 1u);
  for (const int w : {1, 13, 25}) EXPECT_EQ(p.Occupation().OccupationHebdo(GenreSalle, 7, w), 0);
}

TEST(ScissionCours, PartsApartStayCoursesOfTheirOwnAndNothingSplitsOverTheWholeYear) {
  struct Cas {
    const char* nom;
    TSemaines semaines;    // the weeks of the first placement
    std::int32_t seconde;  // the place of the other terms (none: not placed)
    std::uint32_t cours;   // the courses of the identifier at the end
  };
  for (const Cas& c : std::vector<Cas>{
           {"the other terms elsewhere", S({1}), 20, 2},
           {"the other terms left unplaced", S({1}), Aucune, 2},
           {"placed over every term: not split", S({1, 13, 25}), Aucune, 1}}) {
    TModelePlacement m = ModeleTrimestres();
    const std::uint32_t x = Cours(m, 7, true);
    m.Indexer();
    TPlacement p(m, IndexTrimestres());
    p.PlacerCours(x, Pose, 3, SemaineAB, c.semaines);
    const std::uint32_t copie = x + 1;
    if (c.seconde != Aucune) p.PlacerCours(copie, Pose, c.seconde, SemaineAB, S({13, 25}));
    EXPECT_EQ(m.CoursDeMemeIdentifiant(7).size(), c.cours) << c.nom;
    EXPECT_EQ(m.Place[x], 3) << c.nom;
    if (c.cours == 2) {
      EXPECT_EQ(m.Place[copie], c.seconde) << c.nom;
    }
  }
}

// A course in the way of a course placed over one term loses that term
// only: its other terms stay where they were.
TEST(ScissionCours, ACourseInTheWayKeepsItsOtherTerms) {
  TModelePlacement m = ModeleTrimestres();
  const std::uint32_t y = Cours(m, 8, false);
  const std::uint32_t x = Cours(m, 7, true);
  m.Indexer();
  TPlacement p(m, IndexTrimestres());
  p.PlacerCours(y, Pose, 5, SemaineAB, Hebdo::Annee);
  ASSERT_EQ(m.DomaineCours[y], T1 | T2 | T3);
  p.PlacerCours(x, Pose, 5, SemaineAB, S({1}));
  EXPECT_EQ(m.Place[x], 5);
  EXPECT_EQ(m.DomaineCours[x], T1);
  EXPECT_EQ(m.Etat[y], NonPlace);
  EXPECT_EQ(m.DomainePotentiel[y], T1);
  std::uint32_t reste = 0;
  for (const auto& [identifiant, c] : m.CoursDeMemeIdentifiant(8))
    if (c != y) reste = c;
  ASSERT_NE(reste, 0u);
  EXPECT_EQ(m.Etat[reste], Pose);
  EXPECT_EQ(m.Place[reste], 5);
  EXPECT_EQ(m.DomaineCours[reste], T2 | T3);
}

// A run: the course fits at one place in the first term and at another in
// the others; both parts are placed.
TEST(ScissionCours, ARunPlacesEachPartOfACourseWhereItFits) {
  TModelePlacement m = ModeleTrimestres();
  const std::uint32_t x = Cours(m, 7, true);
  const auto indisponible = [&](TSemaines semaines, std::int32_t debut, std::int32_t fin) {
    m.AjouterDisponibilite({ArticleCours, x, IndisponibiliteDure, debut, fin, semaines});
  };
  indisponible(T1, 0, 2);
  indisponible(T1, 4, 49);
  indisponible(T2 | T3, 0, 19);
  indisponible(T2 | T3, 21, 49);
  m.Indexer();
  TParametresEvaluation parametres;
  const std::vector<TPeriodeEvaluee> periodes{{T1, {1, 0}}, {T2, {1, 0}}, {T3, {1, 0}}};
  parametres.CalculerSemainesEvaluees(m.SemainesFrequences, periodes);
  THoteMoteur hote;
  TCalcul calcul(m, parametres, hote);
  calcul.LancerCalcul();
  std::vector<std::pair<std::int32_t, TSemaines>> parts;
  for (const auto& [identifiant, c] : m.CoursDeMemeIdentifiant(7)) {
    EXPECT_EQ(m.Etat[c], Pose) << c;
    parts.emplace_back(m.Place[c], m.DomaineCours[c]);
  }
  std::sort(parts.begin(), parts.end());
  EXPECT_EQ(parts, (std::vector<std::pair<std::int32_t, TSemaines>>{{3, T1}, {20, T2 | T3}}));
}

}  // namespace scission_cours
}  // namespace zem
