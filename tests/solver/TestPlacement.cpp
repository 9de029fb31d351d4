// The placement of a course on the model: its states and week kinds, the
// courses moved off its place, parents and children together, the
// occupancy of the resources, the overlap analyser, and the trail that
// undoes it all.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ModeleDeTest.h"
#include "solver/placement/WinAnalyseSuperposition.h"
#include "solver/placement/WinCousi.h"
#include "solver/placement/WinPlacement.h"

namespace zem {
namespace {

using namespace tests;

constexpr std::int32_t Aucune = 50;

// A course of the teacher and the class (and the room when given), not placed.
std::uint32_t Cours(TModelePlacement& m, TCoursModele c = {}, std::uint32_t professeur = 1,
                    std::uint32_t salle = 0) {
  if (c.Etat == NonPlace) c.Place = Aucune;
  const std::uint32_t n = m.AjouterCours(c);
  if (professeur != 0) m.AjouterLien(n, GenreProfesseur, professeur, Hebdo::Annee);
  if (salle != 0) m.AjouterLien(n, GenreSalle, salle, Hebdo::Annee);
  return n;
}

TIndexSemaines Index12() { return TIndexSemaines(S({1, 2})); }

// A placement over weeks 1 and 2 whose marks of the courses to evaluate
// again are kept to be read.
struct PlacementMarque {
  TEnsembleCoursAReclasser ensemble;
  TPlacement p;
  explicit PlacementMarque(TModelePlacement& m) : p(m, Index12()) { p.Ensemble = &ensemble; }
  // The courses marked by placing the course at place 0 every week.
  const std::vector<std::uint32_t>& Placer(std::uint32_t cours) {
    p.PlacerCours(cours, Pose, 0, SemaineAB, Hebdo::Annee);
    return ensemble.Liste;
  }
};

TEST(Placement, OccupancyFollowsPlacementsAndNeverFallsBelowZero) {
  TModelePlacement m = ModeleDeTest();
  const std::uint32_t c = m.AjouterCours({.Duree = 2, .Place = Aucune});
  m.AjouterLien(c, GenreClasse, 3, Hebdo::Annee);
  m.Indexer();
  TPlacement p(m, Index12());
  p.PlacerCours(c, Pose, 12, SemaineAB, Hebdo::Annee);
  EXPECT_EQ(m.Etat[c], Pose);
  EXPECT_EQ(m.Place[c], 12);
  EXPECT_EQ(m.DomaineCours[c], Hebdo::Annee);
  EXPECT_EQ(p.Occupation().OccupationHebdo(GenreClasse, 3, 1), 2);
  EXPECT_EQ(p.Occupation().OccupationHebdo(GenreClasse, 3, 2), 2);
  p.PlacerCours(c, NonPlace, Aucune, SemaineAB, Hebdo::Annee);
  p.PlacerCours(c, NonPlace, Aucune, SemaineAB, Hebdo::Annee);
  EXPECT_EQ(p.Occupation().OccupationHebdo(GenreClasse, 3, 1), 0);
  EXPECT_EQ(m.DomaineCours[c], 0u);
}

// The occupancy dimensioned again over other weeks, for the same model,
// counts each course in the cells of the new weeks: nothing it kept of the
// courses' resources before is of the cells now.
TEST(Placement, TheOccupancyDimensionedAgainCountsInItsNewCells) {
  TModelePlacement m = ModeleDeTest();
  m.DefinirPartie(1, 1);
  m.DefinirPartie(2, 1);
  m.DefinirPartie(3, 2);
  // Teacher 2 first, so that the class and the part of each course have
  // cells after it.
  const std::uint32_t a = m.AjouterCours({.Duree = 2, .Place = Aucune});
  m.AjouterLien(a, GenreProfesseur, 2, Hebdo::Annee);
  m.AjouterLien(a, GenreClasse, 2, Hebdo::Annee);
  const std::uint32_t b = m.AjouterCours({.Duree = 3, .Place = Aucune});
  m.AjouterLien(b, GenreProfesseur, 2, S({2, 3}));
  m.AjouterLien(b, GenrePartieDeClasse, 1, Hebdo::Annee);
  m.AjouterLien(b, GenreSalle, 4, Hebdo::Annee);
  m.Indexer();
  TOccupationRessources o;
  o.Dimensionner(m, TIndexSemaines(S({2})));
  o.Appliquer(m, a, 10, S({2}), 1);
  o.Appliquer(m, b, 11, S({2}), 1);
  o.Dimensionner(m, TIndexSemaines(S({1, 2, 3})));
  o.Appliquer(m, a, 10, S({1, 2, 3}), 1);
  o.Appliquer(m, b, 11, S({1, 3}), 1);
  struct Cas {
    std::uint8_t genre;
    std::uint32_t ressource;
    std::array<std::int32_t, 3> hebdo;  // weeks 1, 2, 3
    std::int32_t simultanes;  // unread for the classes and parts
  };
  for (const Cas& c : {Cas{GenreProfesseur, 2, {2, 2, 5}, 2}, Cas{GenreClasse, 2, {2, 2, 2}, 1},
                       Cas{GenrePartieDeClasse, 1, {3, 0, 3}, 1}, Cas{GenreSalle, 4, {3, 0, 3}, 1},
                       Cas{GenreClasse, 1, {0, 0, 0}, 0}}) {
    for (const int w : {1, 2, 3}) {
      const std::int32_t attendu = c.hebdo[static_cast<std::size_t>(w - 1)];
      EXPECT_EQ(o.OccupationHebdo(c.genre, c.ressource, w), attendu)
          << int(c.genre) << "/" << c.ressource << ", week " << w;
    }
    EXPECT_EQ(o.MaxCoursSimultanes(c.genre, c.ressource, S({1, 2, 3})), c.simultanes)
        << int(c.genre) << "/" << c.ressource;
  }
  // The classes and parts: class 2 and its part 3 by course a, part 1 and
  // its class 1 by course b.
  for (const Cas& c : {Cas{GenreClasse, 2, {2, 2, 2}, 0}, Cas{GenrePartieDeClasse, 3, {2, 2, 2}, 0},
                       Cas{GenrePartieDeClasse, 1, {3, 0, 3}, 0}, Cas{GenreClasse, 1, {3, 0, 3}, 0},
                       Cas{GenrePartieDeClasse, 2, {0, 0, 0}, 0}})
    for (const int w : {1, 2, 3})
      EXPECT_EQ(o.Classes().Hebdo(c.genre, c.ressource, w), c.hebdo[static_cast<std::size_t>(w - 1)])
          << "class or part " << int(c.genre) << "/" << c.ressource << ", week " << w;
  // Withdrawn, every count is back to 0.
  o.Appliquer(m, a, 10, S({1, 2, 3}), -1);
  o.Appliquer(m, b, 11, S({1, 3}), -1);
  for (const int w : {1, 2, 3}) {
    EXPECT_EQ(o.OccupationHebdo(GenreProfesseur, 2, w), 0) << w;
    EXPECT_EQ(o.Classes().Hebdo(GenreClasse, 1, w), 0) << w;
  }
  EXPECT_EQ(o.MaxCoursSimultanes(GenreProfesseur, 2, S({1, 2, 3})), 0);
}

// A run places a course on the weeks it evaluated, one of each kind per
// period: the course takes every week of the periods they meet.
TEST(Placement, TheWeeksEvaluatedStandForTheirWholePeriods) {
  TModelePlacement m = ModeleDeTest();
  m.SemainesDeLAnnee = Hebdo::Intervalle(1, 40);
  // The full year and two terms of calendar 1; calendar 2 holds one
  // period alone.
  m.Periodes = {{Hebdo::Annee, {1, 0}, true},
                {Hebdo::Intervalle(1, 20), {1, 0}, false},
                {Hebdo::Intervalle(21, 40), {1, 0}, false},
                {Hebdo::Intervalle(1, 10), {2, 0}, false}};
  struct Cas {
    const char* nom;
    TSemaines semaines;
    std::uint32_t calendrier;
    TSemaines attendues;
  };
  const Cas cas[] = {
      {"one term met", S({1, 2}), 1, Hebdo::Intervalle(1, 20)},
      {"both terms met: the school year, so the whole year", S({1, 21}), 1, Hebdo::Annee},
      {"a calendar of one period: the whole year", S({5}), 2, Hebdo::Annee},
      {"no calendar: the periods of any calendar", S({25}), 0, Hebdo::Intervalle(21, 40)},
      {"weeks met by no period", S({45}), 1, 0},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(m.SemainesDesPeriodesRencontrees(c.semaines, c.calendrier), c.attendues) << c.nom;

  // A course of the first calendar placed on the evaluated weeks of the
  // first term takes the whole term.
  TCoursModele k{.Duree = 1, .Place = Aucune, .DomainePotentiel = Hebdo::Annee};
  k.Calendrier = 1;
  const std::uint32_t c = Cours(m, k);
  m.Indexer();
  TPlacement p(m, Index12());
  p.PlacerCours(c, Pose, 3, SemaineAB, S({1, 2}));
  EXPECT_EQ(m.DomaineCours[c], Hebdo::Intervalle(1, 20) & m.DomaineDeSemaine(SemaineAB));
}

TEST(Placement, AMultiOccurrenceTeacherIsCountedOnItself) {
  TModelePlacement m = ModeleDeTest();
  m.DefinirOccurrences(GenreProfesseur, 1, 2);
  m.DefinirOccurrences(GenreSalle, 7, 3);
  const std::uint32_t a = Cours(m, {.Place = 5, .Etat = Pose, .DomaineCours = Hebdo::Annee}, 1, 7);
  const std::uint32_t b = Cours(m, {.Place = 5, .Etat = Pose, .DomaineCours = Hebdo::Annee}, 1);
  Cours(m, {.Place = 30, .Etat = Pose, .DomaineCours = Hebdo::Annee}, 2, 7);
  m.Indexer();
  TPlacement p(m, Index12());
  // Two courses at once on the teacher; the room's own count plays no part.
  EXPECT_EQ(p.Occupation().Occupation(m, GenreProfesseur, 1, Hebdo::Annee), 2);
  EXPECT_EQ(p.Occupation().Occupation(m, GenreProfesseur, 2, Hebdo::Annee), 2);
  p.PlacerCours(b, NonPlace, Aucune, SemaineAB, Hebdo::Annee);
  EXPECT_EQ(p.Occupation().Occupation(m, GenreProfesseur, 1, Hebdo::Annee), 1);
  (void)a;
}

TEST(Placement, CoursesInTheWayAreMovedOffOrRefuseThePlace) {
  struct Cas {
    std::string nom;
    bool enCalcul;
    bool nePasDepositionner;
    std::uint8_t etatGenant;
    std::uint8_t periodeGenant;
    bool place;  // the course takes the place
  };
  for (const Cas& c : std::vector<Cas>{
           {"forced, unlocked", false, false, Pose, SemaineAB, true},
           {"forced, a fortnight course", false, false, Pose, SemaineA, true},
           {"forced, locked", false, false, Impose, SemaineAB, true},
           {"forced, locked kept by the preference", false, true, Impose, SemaineAB, false},
           {"run, unlocked", true, false, Pose, SemaineAB, true},
           {"run, locked", true, false, ToujoursPose, SemaineAB, false},
       }) {
    TModelePlacement m = ModeleDeTest();
    const TSemaines semaines = c.periodeGenant == SemaineA ? m.SemainesFrequences[1] : Hebdo::Annee;
    const std::uint32_t genant = Cours(m, {.Periode = c.periodeGenant,
                                           .Place = 20,
                                           .Etat = c.etatGenant,
                                           .DomaineCours = semaines});
    const std::uint32_t cours = Cours(m);
    m.Indexer();
    TPlacement p(m, Index12());
    p.Options.EnCalcul = c.enCalcul;
    p.Options.NePasDepositionnerCoursVerrouilles = c.nePasDepositionner;
    p.PlacerCours(cours, Pose, 20, SemaineAB, Hebdo::Annee);
    EXPECT_EQ(m.Etat[cours] == Pose, c.place) << c.nom;
    if (!c.place) {
      EXPECT_EQ(m.Place[cours], Aucune) << c.nom;
      EXPECT_EQ(m.Etat[genant], c.etatGenant) << c.nom;
      continue;
    }
    EXPECT_EQ(m.Etat[genant], NonPlace) << c.nom;
    EXPECT_EQ(m.Place[genant], Aucune) << c.nom;
    EXPECT_EQ(m.Periode[genant], c.periodeGenant == SemaineAB ? SemaineAB : SemaineQ) << c.nom;
    EXPECT_EQ(m.CoursDeposePar[genant], c.enCalcul ? cours : 0u) << c.nom;
    EXPECT_EQ(p.Occupation().MaxCoursSimultanes(GenreProfesseur, 1, Hebdo::Annee), 1) << c.nom;
  }
}

TEST(Placement, UnplacingAFortnightCourseMakesItAFortnightCourseOfNoHalf) {
  TModelePlacement m = ModeleDeTest();
  const std::uint32_t c = Cours(m);
  m.Indexer();
  TPlacement p(m, Index12());
  p.PlacerCours(c, Pose, 3, SemaineA, Hebdo::Annee);
  EXPECT_EQ(m.Periode[c], SemaineA);
  EXPECT_EQ(m.DomaineCours[c], m.SemainesFrequences[1]);
  // Week 2 is a week B: the course does not hold the teacher then.
  EXPECT_EQ(p.Occupation().OccupationHebdo(GenreProfesseur, 1, 2), 0);
  EXPECT_EQ(p.Occupation().OccupationHebdo(GenreProfesseur, 1, 1), 1);
  p.PlacerCours(c, NonPlace, Aucune, SemaineA, Hebdo::Annee);
  EXPECT_EQ(m.Periode[c], SemaineQ);
  EXPECT_EQ(m.DomaineCours[c], 0u);
}

TEST(Placement, AFortnightCourseMovedToTheOtherHalfLeavesTheWeeksItHeld) {
  for (const bool enCalcul : {false, true}) {
    TModelePlacement m = ModeleDeTest();
    const std::uint32_t c = Cours(m);
    m.Indexer();
    TPlacement p(m, Index12());
    p.Options.EnCalcul = enCalcul;
    p.PlacerCours(c, Pose, 3, SemaineB, m.SemainesFrequences[2]);
    ASSERT_EQ(m.DomaineCours[c], m.SemainesFrequences[2]);
    // Moved to another place in the weeks A only.
    p.PlacerCours(c, Pose, 7, SemaineA, m.SemainesFrequences[1]);
    EXPECT_EQ(m.Place[c], 7);
    EXPECT_EQ(m.Periode[c], SemaineA);
    EXPECT_EQ(m.DomaineCours[c], m.SemainesFrequences[1]) << enCalcul;
    EXPECT_EQ(p.Occupation().OccupationHebdo(GenreProfesseur, 1, 1), 1);
    EXPECT_EQ(p.Occupation().OccupationHebdo(GenreProfesseur, 1, 2), 0) << enCalcul;
  }
}

TEST(Placement, AParentTakesItsChildrenAlong) {
  TModelePlacement m = ModeleDeTest();
  const std::uint32_t pere = m.AjouterCours({.Duree = 2, .Parente = CoursParent, .Place = Aucune});
  const std::uint32_t f1 =
      m.AjouterCours({.Duree = 2, .Parente = CoursFils, .CoursPere = pere, .Place = 0});
  const std::uint32_t f2 =
      m.AjouterCours({.Duree = 1, .Parente = CoursFils, .CoursPere = pere, .Place = 1});
  m.AjouterLien(f1, GenrePartieDeClasse, 1, Hebdo::Annee);
  m.AjouterLien(f2, GenrePartieDeClasse, 2, Hebdo::Annee);
  m.AjouterLien(f1, GenreProfesseur, 4, Hebdo::Annee);
  m.AjouterLien(f2, GenreProfesseur, 4, Hebdo::Annee);
  m.DefinirOccurrences(GenreProfesseur, 4, 2);
  m.Indexer();
  TPlacement p(m, Index12());
  p.PlacerCours(pere, Pose, 30, SemaineAB, Hebdo::Annee);
  for (const std::uint32_t f : {f1, f2}) {
    EXPECT_EQ(m.Etat[f], Pose);
    EXPECT_EQ(m.DomaineCours[f], Hebdo::Annee);
  }
  EXPECT_EQ(m.Place[f2], 1);
  EXPECT_EQ(m.PlaceCours(f2), 31);
  EXPECT_EQ(p.Occupation().MaxCoursSimultanes(GenreProfesseur, 4, Hebdo::Annee), 2);
  EXPECT_EQ(p.Occupation().OccupationHebdo(GenrePartieDeClasse, 2, 1), 1);
  p.PlacerCours(pere, NonPlace, Aucune, SemaineAB, Hebdo::Annee);
  for (const std::uint32_t f : {f1, f2}) EXPECT_EQ(m.Etat[f], NonPlace);
  EXPECT_EQ(m.Place[f2], 1);
  EXPECT_EQ(p.Occupation().OccupationHebdo(GenreProfesseur, 4, 1), 0);
}

// What is kept of a resource between two evaluations is built again when
// its version moved: every change of a course's place, state, week kind,
// weeks or duration, or of a link's weeks (through the setters or a placement, a parent's place
// for its children's resources too) moves the versions of the resources it
// concerns and of no other; writing the same value again moves none. The
// version of a course moves with its own changes and with those of its
// parent and children, which its mask reads, and with no other.
TEST(Placement, AChangeMovesTheVersionsOfTheCoursesFamilyAndResourcesAlone) {
  TModelePlacement m = ModeleDeTest();
  const std::uint32_t pere = m.AjouterCours({.Duree = 2, .Parente = CoursParent, .Place = Aucune});
  const std::uint32_t fils =
      m.AjouterCours({.Duree = 2, .Parente = CoursFils, .CoursPere = pere, .Place = 0});
  m.AjouterLien(fils, GenrePartieDeClasse, 1, Hebdo::Annee);
  const std::uint32_t simple = Cours(m, {}, 4, 2);
  const std::uint32_t autre = Cours(m, {}, 5);
  m.Indexer();
  struct Ressource {
    std::uint8_t genre;
    std::uint32_t numero;
  };
  const std::vector<Ressource> ressources{
      {GenrePartieDeClasse, 1}, {GenreProfesseur, 4}, {GenreSalle, 2}, {GenreProfesseur, 5}};
  struct Cas {
    std::string nom;
    std::function<void(TModelePlacement&)> changer;
    std::vector<bool> bouge;  // by resource above
    std::vector<bool> coursBouge;  // pere, fils, simple, autre
  };
  const std::vector<Cas> cas{
      {"place", [&](TModelePlacement& x) { x.DefinirPlace(simple, 3); }, {false, true, true, false},
       {false, false, true, false}},
      {"state", [&](TModelePlacement& x) { x.DefinirEtat(autre, Pose); }, {false, false, false, true},
       {false, false, false, true}},
      {"week kind", [&](TModelePlacement& x) { x.DefinirPeriode(simple, SemaineA); },
       {false, true, true, false}, {false, false, true, false}},
      {"weeks", [&](TModelePlacement& x) { x.DefinirDomaineCours(autre, S({1})); },
       {false, false, false, true}, {false, false, false, true}},
      {"duration", [&](TModelePlacement& x) { x.DefinirDuree(fils, 1); }, {true, false, false, false},
       {true, true, false, false}},
      {"a link's weeks",
       [&](TModelePlacement& x) { x.DefinirSemainesLien(x.LiensDuCours(simple)[0], S({2})); },
       {false, true, true, false}, {false, false, true, false}},
      {"a child's link's weeks", [&](TModelePlacement& x) {
         x.DefinirSemainesLien(x.LiensDuCours(fils)[0], S({1, 3}));
       }, {true, false, false, false}, {true, true, false, false}},
      {"the same weeks again", [&](TModelePlacement& x) {
         const std::uint32_t l = x.LiensDuCours(autre)[0];
         x.DefinirSemainesLien(l, x.LienSemaines[l]);
       }, {false, false, false, false}, {false, false, false, false}},
      {"a parent's place moves its children's resources",
       [&](TModelePlacement& x) { x.DefinirPlace(pere, 10); }, {true, false, false, false},
       {true, true, false, false}},
      {"a placement", [&](TModelePlacement& x) {
         TPlacement p(x, Index12());
         p.PlacerCours(simple, Pose, 12, SemaineAB, Hebdo::Annee);
       }, {false, true, true, false}, {false, false, true, false}},
      {"the same value again", [&](TModelePlacement& x) { x.DefinirPlace(autre, x.Place[autre]); },
       {false, false, false, false}, {false, false, false, false}},
      {"indexed again", [](TModelePlacement& x) { x.Indexer(); }, {true, true, true, true},
       {true, true, true, true}},
  };
  for (const Cas& c : cas) {
    TModelePlacement x = m;
    std::vector<std::uint64_t> avant;
    for (const Ressource& r : ressources) avant.push_back(x.VersionRessource(r.genre, r.numero));
    const std::vector<std::uint32_t> lesCours{pere, fils, simple, autre};
    std::vector<std::uint64_t> avantCours;
    for (const std::uint32_t k : lesCours) avantCours.push_back(x.VersionCours(k));
    const TModelePlacement copie = x;
    c.changer(x);
    for (std::size_t i = 0; i < ressources.size(); ++i)
      EXPECT_EQ(x.VersionRessource(ressources[i].genre, ressources[i].numero) != avant[i],
                c.bouge[i])
          << c.nom << ", resource " << i;
    for (std::size_t i = 0; i < lesCours.size(); ++i)
      EXPECT_EQ(x.VersionCours(lesCours[i]) != avantCours[i], c.coursBouge[i])
          << c.nom << ", course " << i;
    // The versions are no part of what the model holds.
    if (c.nom == "the same value again" || c.nom == "the same weeks again" ||
        c.nom == "indexed again") {
      EXPECT_EQ(x, copie) << c.nom;
    }
  }
}

// Every course number reads a version, course 0 and a course added since
// the last indexing too: the latter's is that of an unchanged course until
// its first change, and moves then alone.
TEST(Placement, ACourseAddedSinceTheIndexingReadsTheIndexingsVersion) {
  TModelePlacement m;
  EXPECT_EQ(m.VersionCours(0), 0u);
  const std::uint32_t avant = m.AjouterCours({.Duree = 1, .Place = Aucune});
  EXPECT_EQ(m.VersionCours(avant), 0u);
  m.Indexer();
  const std::uint64_t indexation = m.VersionCours(avant);
  EXPECT_NE(indexation, 0u);
  const std::uint32_t ajoute = m.AjouterCours({.Duree = 1, .Place = Aucune});
  EXPECT_EQ(m.VersionCours(ajoute), indexation);
  m.DefinirPlace(ajoute, 3);
  EXPECT_NE(m.VersionCours(ajoute), indexation);
  EXPECT_EQ(m.VersionCours(avant), indexation);
  EXPECT_EQ(m.VersionCours(0), indexation);
}

TEST(Placement, GoingBackToACheckpointRestoresTheModelAndTheOccupancy) {
  TModelePlacement m = ModeleDeTest();
  std::vector<std::uint32_t> cours;
  for (int i = 0; i < 6; ++i)
    cours.push_back(Cours(m,
                          {.Place = i < 3 ? 10 * i : Aucune,
                           .Etat = i < 3 ? Pose : NonPlace,
                           .DomaineCours = i < 3 ? Hebdo::Annee : 0},
                          1 + static_cast<std::uint32_t>(i % 2)));
  m.Indexer();
  TPlacement p(m, Index12());
  p.Options.EnCalcul = true;
  const TModelePlacement avant = m;
  auto occupation = [&] {
    std::vector<std::int32_t> o;
    for (std::uint32_t r : {1u, 2u})
      for (int w : {1, 2}) o.push_back(p.Occupation().OccupationHebdo(GenreProfesseur, r, w));
    o.push_back(p.Occupation().MaxCoursSimultanes(GenreProfesseur, 1, Hebdo::Annee));
    return o;
  };
  const auto occupationAvant = occupation();
  const std::size_t point = p.PointDeReprise();
  p.PlacerCours(cours[4], Pose, 0, SemaineAB, Hebdo::Annee);   // moves course 0 off
  p.PlacerCours(cours[1], Pose, 40, SemaineA, Hebdo::Annee);  // moves a placed course
  p.PlacerCours(cours[2], NonPlace, Aucune, SemaineAB, Hebdo::Annee);
  ASSERT_EQ(m.Etat[cours[0]], NonPlace);
  ASSERT_EQ(m.CoursDeposePar[cours[0]], cours[4]);
  // Going back changes the days of both teachers: whoever keeps days of
  // them hears of it.
  std::vector<std::pair<std::uint8_t, std::uint32_t>> invalides;
  p.InvaliderJoursRessource = [&](std::uint8_t g, std::uint32_t r) { invalides.push_back({g, r}); };
  p.RevenirA(point);
  std::sort(invalides.begin(), invalides.end());
  invalides.erase(std::unique(invalides.begin(), invalides.end()), invalides.end());
  EXPECT_EQ(invalides, (std::vector<std::pair<std::uint8_t, std::uint32_t>>{
                           {GenreProfesseur, 1}, {GenreProfesseur, 2}}));
  EXPECT_EQ(m.Etat, avant.Etat);
  EXPECT_EQ(m.Place, avant.Place);
  EXPECT_EQ(m.Periode, avant.Periode);
  EXPECT_EQ(m.DomaineCours, avant.DomaineCours);
  EXPECT_EQ(m.CoursDeposePar, avant.CoursDeposePar);
  EXPECT_EQ(occupation(), occupationAvant);
}

TEST(Placement, PlacingMarksTheCoursesOfTheSameResources) {
  TModelePlacement m = ModeleDeTest();
  const std::uint32_t a = Cours(m, {}, 1);
  const std::uint32_t b = Cours(m, {}, 1);
  const std::uint32_t c = Cours(m, {}, 2);
  m.Indexer();
  TPlacement p(m, Index12());
  TEnsembleCoursAReclasser ensemble;
  p.Ensemble = &ensemble;
  std::vector<std::pair<std::uint8_t, std::uint32_t>> invalides;
  p.InvaliderJoursRessource = [&](std::uint8_t g, std::uint32_t r) { invalides.push_back({g, r}); };
  p.PlacerCours(a, Pose, 0, SemaineAB, Hebdo::Annee);
  EXPECT_EQ(ensemble.Liste, (std::vector<std::uint32_t>{a, b}));
  EXPECT_EQ(invalides, (std::vector<std::pair<std::uint8_t, std::uint32_t>>{{GenreProfesseur, 1}}));
  (void)c;
}

// The courses met through any of the placed course's resources over the
// weeks of its links are marked, each once however many of its resources
// they share: a child's parent for the child, none out of teaching, none
// met only in other weeks.
TEST(Placement, PlacingMarksEachCourseMetThroughTheResourcesOnce) {
  TModelePlacement m = ModeleDeTest();
  m.DefinirPartie(2, 1);
  m.AjouterComposanteGroupe(5, GenreClasse, 1);
  const std::uint32_t a = Cours(m, {}, 1, 9);
  m.AjouterLien(a, GenreClasse, 1, S({1}));
  // Through the teacher, the class and the room at once.
  const std::uint32_t b = Cours(m, {}, 1, 9);
  m.AjouterLien(b, GenreClasse, 1, Hebdo::Annee);
  // A child of a part of the class; a course of the group holding the class.
  const std::uint32_t pere = m.AjouterCours({.Parente = CoursParent, .Place = Aucune});
  const std::uint32_t fils = m.AjouterCours({.Parente = CoursFils, .CoursPere = pere, .Place = 0});
  m.AjouterLien(fils, GenrePartieDeClasse, 2, Hebdo::Annee);
  const std::uint32_t groupe = Cours(m, {}, 0);
  m.AjouterLien(groupe, GenreGroupe, 5, Hebdo::Annee);
  // Of the class in week 2 only, which the course's class link is not in;
  // of the teacher but out of teaching.
  const std::uint32_t autreSemaine = Cours(m, {}, 0);
  m.AjouterLien(autreSemaine, GenreClasse, 1, S({2}));
  const std::uint32_t horsEnseignement = Cours(m, {.StatutCours = 1}, 1);
  m.Indexer();
  PlacementMarque x(m);
  EXPECT_EQ(x.Placer(a), (std::vector<std::uint32_t>{a, b, pere, groupe}));
  // The same after taking it off, over the weeks it held.
  WinCousi::ViderEnsemble(x.ensemble);
  x.p.PlacerCours(a, NonPlace, Aucune, SemaineAB, Hebdo::Annee);
  EXPECT_EQ(x.ensemble.Liste, (std::vector<std::uint32_t>{a, b, pere, groupe}));
  (void)autreSemaine;
  (void)horsEnseignement;
}

// A resource reached through several of the placed course's resources (the
// group of two of its classes) gives the courses it holds over the weeks of
// each of them: met through the first class's weeks, then through the
// second's only, or through neither.
TEST(Placement, PlacingMarksTheCoursesOfAResourceSharedByTwoOfItsResourcesOverEachOnesWeeks) {
  TModelePlacement m = ModeleDeTest();
  m.AjouterComposanteGroupe(5, GenreClasse, 1);
  m.AjouterComposanteGroupe(5, GenreClasse, 3);
  const std::uint32_t a = Cours(m, {}, 0);
  m.AjouterLien(a, GenreClasse, 1, S({1}));
  m.AjouterLien(a, GenreClasse, 3, S({2}));
  const auto duGroupe = [&](TSemaines semaines) {
    const std::uint32_t c = Cours(m, {}, 0);
    m.AjouterLien(c, GenreGroupe, 5, semaines);
    return c;
  };
  const std::uint32_t semaine1 = duGroupe(S({1}));
  const std::uint32_t semaine2 = duGroupe(S({2}));
  const std::uint32_t semaine3 = duGroupe(S({3}));
  const std::uint32_t classe3 = Cours(m, {}, 0);
  m.AjouterLien(classe3, GenreClasse, 3, S({1, 2}));
  m.Indexer();
  PlacementMarque x(m);
  EXPECT_EQ(x.Placer(a), (std::vector<std::uint32_t>{a, semaine1, semaine2, classe3}));
  // Over the second class's weeks alone, the group gives its course of them.
  WinCousi::ViderEnsemble(x.ensemble);
  x.p.MarquerCoursLies(a, S({2}));
  EXPECT_EQ(x.ensemble.Liste, (std::vector<std::uint32_t>{a, semaine2, classe3}));
  (void)semaine3;
}

// A course that is not where the marks were last reset is in the family of
// the courses moved: placed elsewhere it takes the mark, back at its place
// it loses it; forced off its place by another course it takes it; going
// back on the trail restores the marks; resetting them takes every course
// as it stands.
TEST(Placement, TheCoursesMovedAreMarkedInTheirFamily) {
  TModelePlacement m = ModeleDeTest();
  const std::uint8_t marque = std::uint8_t{1} << FamilleCoursDeplaces;
  const std::uint32_t a = Cours(m, {.Place = 3, .Etat = Pose, .DomaineCours = Hebdo::Annee,
                                    .Familles = 1, .AnciennePlace = 3});
  const std::uint32_t b = Cours(m, {.Place = 7, .Etat = Pose, .DomaineCours = Hebdo::Annee,
                                    .AnciennePlace = 7});
  m.Indexer();
  TPlacement placement(m, Index12());
  const std::size_t point = placement.PointDeReprise();
  placement.PlacerCours(a, Pose, 5, SemaineAB, S({1, 2}));
  EXPECT_EQ(m.Familles[a], 1 | marque);
  placement.PlacerCours(a, Pose, 3, SemaineAB, S({1, 2}));
  EXPECT_EQ(m.Familles[a], 1);
  // a forced onto b's place: b goes off it, marked; a is marked too.
  placement.PlacerCours(a, Pose, 7, SemaineAB, S({1, 2}));
  EXPECT_EQ(m.Etat[b], NonPlace);
  EXPECT_EQ(m.Familles[b], marque);
  EXPECT_EQ(m.Familles[a], 1 | marque);
  placement.ReinitialiserFamilleDeplaces();
  EXPECT_EQ(m.Familles[a], 1);
  EXPECT_EQ(m.AnciennePlace[a], 7);
  EXPECT_EQ(m.Familles[b], 0);
  EXPECT_EQ(m.AnciennePlace[b], Aucune);
  placement.RevenirA(point);
  EXPECT_EQ(m.Familles[a], 1);
  EXPECT_EQ(m.AnciennePlace[a], 3);
  EXPECT_EQ(m.Familles[b], 0);
  EXPECT_EQ(m.AnciennePlace[b], 7);
  EXPECT_EQ(m.Place[b], 7);
}

TEST(AnalyseurSuperposition, RoomsOfSeveralOccurrences) {
  struct Cas {
    std::string nom;
    std::vector<std::uint8_t> autres;  // the states of the other courses in the room
    std::uint8_t masque;
    std::uint8_t genres;
    std::size_t genants;  // the courses in the way (the last ones of the list)
  };
  const std::uint8_t m12 = SuperpositionSemaineCourante | SuperpositionSurcharge;
  const std::uint8_t m13 = m12 | SuperpositionImpose;
  for (const Cas& c : std::vector<Cas>{
           {"two placed courses leave an occurrence", {Pose, Pose}, m13, 0, 0},
           {"three imposed courses", {Impose, Impose, Impose}, m13,
            SuperpositionSurcharge | SuperpositionImpose | SuperpositionGenant, 0},
           {"three placed courses outside the mask", {Pose, Pose, Pose}, m12,
            SuperpositionSurcharge | SuperpositionGenant, 0},
           {"two imposed and one placed", {Impose, Impose, Pose}, m13, SuperpositionGenant, 1},
       }) {
    TModelePlacement m = ModeleDeTest();
    m.DefinirOccurrences(GenreSalle, 9, 3);
    std::vector<std::uint32_t> autres;
    for (std::size_t i = 0; i < c.autres.size(); ++i)
      autres.push_back(Cours(m, {.Place = 10, .Etat = c.autres[i], .DomaineCours = Hebdo::Annee},
                             static_cast<std::uint32_t>(10 + i), 9));
    const std::uint32_t cours = Cours(m, {}, 1, 9);
    m.Indexer();
    TAnalyseurSuperposition a(m);
    EXPECT_EQ(a.Analyser(cours, {10, 1, SemaineAB, Hebdo::Annee}, c.masque), c.genres) << c.nom;
    ASSERT_EQ(a.CoursGenants().size(), c.genants) << c.nom;
    if (c.genants == 1) {
      EXPECT_EQ(a.CoursGenants()[0], autres.back()) << c.nom;
    }
  }
}

TEST(AnalyseurSuperposition, ACourseLinkedTwiceToARoomTakesTwoOccurrencesOnce) {
  // The course's two links to the room each reach every link of the room:
  // each occupant must still count once.
  struct Cas {
    std::string nom;
    std::int32_t occurrences;
    std::vector<std::uint8_t> autres;  // the states of the other courses in the room
    std::uint8_t genres;
    std::size_t genants;
  };
  const std::uint8_t masque =
      SuperpositionSemaineCourante | SuperpositionSurcharge | SuperpositionImpose;
  for (const Cas& c : std::vector<Cas>{
           {"both occurrences free", 2, {}, 0, 0},
           {"a third occurrence left for another course", 3, {Pose}, 0, 0},
           {"a placed course in the way", 2, {Pose}, SuperpositionGenant, 1},
           {"an imposed course leaves one occurrence", 2, {Impose},
            SuperpositionSurcharge | SuperpositionImpose | SuperpositionGenant, 0},
       }) {
    TModelePlacement m = ModeleDeTest();
    m.DefinirOccurrences(GenreSalle, 9, c.occurrences);
    for (std::size_t i = 0; i < c.autres.size(); ++i)
      Cours(m, {.Place = 10, .Etat = c.autres[i], .DomaineCours = Hebdo::Annee},
            static_cast<std::uint32_t>(10 + i), 9);
    const std::uint32_t cours = Cours(m, {}, 1, 9);
    m.AjouterLien(cours, GenreSalle, 9, Hebdo::Annee);
    m.Indexer();
    TAnalyseurSuperposition a(m);
    EXPECT_EQ(a.Analyser(cours, {10, 1, SemaineAB, Hebdo::Annee}, masque), c.genres) << c.nom;
    EXPECT_EQ(a.CoursGenants().size(), c.genants) << c.nom;
  }
}

TEST(AnalyseurSuperposition, DisjointWeeksAndChildrenOfOneParentDoNotOverlap) {
  TModelePlacement m = ModeleDeTest();
  const std::uint32_t a = Cours(m, {.Periode = SemaineA, .Place = 10, .Etat = Pose,
                                    .DomaineCours = m.SemainesFrequences[1]});
  const std::uint32_t pere = m.AjouterCours({.Parente = CoursParent, .Place = Aucune});
  const std::uint32_t f1 = m.AjouterCours({.Parente = CoursFils, .CoursPere = pere, .Place = 0});
  const std::uint32_t f2 = m.AjouterCours({.Parente = CoursFils, .CoursPere = pere, .Place = 0});
  m.AjouterLien(f1, GenreClasse, 1, Hebdo::Annee);
  m.AjouterLien(f2, GenreClasse, 1, Hebdo::Annee);
  const std::uint32_t b = Cours(m);
  m.Indexer();
  TAnalyseurSuperposition an(m);
  EXPECT_EQ(an.Analyser(b, {10, 1, SemaineB, Hebdo::Annee}, 31), 0);
  EXPECT_EQ(an.Analyser(b, {10, 1, SemaineAB, Hebdo::Annee}, 31), SuperpositionGenant);
  EXPECT_EQ(an.CoursGenants(), std::vector<std::uint32_t>{a});
  EXPECT_EQ(an.Analyser(pere, {20, 1, SemaineAB, Hebdo::Annee}, 31), 0);
}

TEST(AnalyseurSuperposition, FreeOccurrencesOfARoomForAPlacedCourse) {
  struct Cas {
    std::string nom;
    std::int32_t placeAutre;  // the other course in the room; -1: none
    std::int32_t libres;
  };
  for (const Cas& c : std::vector<Cas>{
           {"the room empty besides", -1, 2},
           {"one occurrence used at a place of the course", 11, 1},
           {"the other course after it", 12, 2},
       }) {
    TModelePlacement m = ModeleDeTest();
    m.DefinirOccurrences(GenreSalle, 9, 2);
    const std::uint32_t cours =
        Cours(m, {.Duree = 2, .Place = 10, .Etat = Pose, .DomaineCours = Hebdo::Annee}, 1, 9);
    if (c.placeAutre >= 0)
      Cours(m, {.Place = c.placeAutre, .Etat = Pose, .DomaineCours = Hebdo::Annee}, 2, 9);
    m.Indexer();
    TAnalyseurSuperposition a(m);
    EXPECT_EQ(a.AnalyserDeuxCours(cours, 9, true, Hebdo::Annee), c.libres) << c.nom;
  }
}

}  // namespace
}  // namespace zem
