// The weekly occupancy of the classes and parts of classes: a class is busy
// when one of its parts is, a part when its class or a part in relation with
// it is, each course counted once; the placement keeps it course by course
// exactly as a count afresh gives it, through every move and every return
// on the trail and after the model is indexed again with other links; and
// the weekly balance of a class spreads its courses by it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BancRegles.h"
#include "solver/modele/OccupationClasses.h"
#include "solver/placement/WinPlacement.h"

namespace zem {
namespace {

using namespace tests;

// Class 1 has parts 1 and 2, class 2 part 3; part 1 is in relation with
// part 3 (they may run together).
void Classes(TModelePlacement& m) {
  m.DefinirPartie(1, 1);
  m.DefinirPartie(2, 1);
  m.DefinirPartie(3, 2);
  m.AjouterRelationParties(1, 3);
}

TEST(OccupationClasses, TheWeeklyBalanceCountsTheCoursesOfTheLinkedClassesAndParts) {
  struct CasBalance {
    std::string nom;
    // The evaluated course's resource.
    std::uint8_t genre;
    std::uint32_t ressource;
    // The resources of the course placed over 3 places of week 1 only.
    std::vector<std::pair<std::uint8_t, std::uint32_t>> occupants;
    // The bonus of week 2: 2 x 3 places div 1 place an hour when week 1 is
    // the busier.
    std::int32_t bonus;
  };
  for (const CasBalance& c : std::vector<CasBalance>{
           {"the class's own course", GenreClasse, 1, {{GenreClasse, 1}}, 6},
           {"a part's course, for its class", GenreClasse, 1, {{GenrePartieDeClasse, 2}}, 6},
           {"the class's course, for its part", GenrePartieDeClasse, 1, {{GenreClasse, 1}}, 6},
           {"a part in relation", GenrePartieDeClasse, 1, {{GenrePartieDeClasse, 3}}, 6},
           {"another part of the class", GenrePartieDeClasse, 1, {{GenrePartieDeClasse, 2}}, 0},
           {"another class", GenreClasse, 1, {{GenreClasse, 2}}, 0},
           {"a course of the class and of its part, once",
            GenreClasse,
            1,
            {{GenreClasse, 1}, {GenrePartieDeClasse, 1}},
            6},
       }) {
    BancRegles b;
    Classes(b.m);
    const std::uint32_t cours = b.m.AjouterCours({});
    b.m.AjouterLien(cours, c.genre, c.ressource, Hebdo::Annee);
    const std::uint32_t occupant =
        b.m.AjouterCours({.Duree = 3, .Place = 12, .Etat = Pose, .DomaineCours = S({1})});
    for (const auto& [genre, r] : c.occupants) b.m.AjouterLien(occupant, genre, r, Hebdo::Annee);
    b.Preparer();
    b.Evaluer(cours);
    EXPECT_EQ(b.valeurs->Valeur(2, 40) - b.valeurs->Valeur(1, 40), c.bonus) << c.nom;
  }
}

TEST(OccupationClasses, ThePlacementKeepsItAsACountAfreshGivesIt) {
  TModelePlacement m = ModeleDeTest();
  Classes(m);
  const std::vector<std::vector<std::pair<std::uint8_t, std::uint32_t>>> ressources{
      {{GenreClasse, 1}},
      {{GenrePartieDeClasse, 1}},
      {{GenrePartieDeClasse, 2}, {GenreProfesseur, 4}},
      {{GenrePartieDeClasse, 3}},
      {{GenreClasse, 2}, {GenrePartieDeClasse, 1}},
      {{GenreClasse, 1}, {GenrePartieDeClasse, 2}},
      {{GenreProfesseur, 4}}};
  std::vector<std::uint32_t> cours;
  for (std::size_t i = 0; i < 14; ++i) {
    const std::uint32_t c = m.AjouterCours(
        {.Duree = 1 + static_cast<std::int32_t>(i % 3),
         .Periode = i % 4 == 0 ? SemaineA : SemaineAB,
         .Place = 50});
    for (const auto& [genre, r] : ressources[i % ressources.size()])
      m.AjouterLien(c, genre, r, Hebdo::Annee);
    cours.push_back(c);
  }
  m.Indexer();
  const TIndexSemaines index(S({1, 2}));
  TPlacement placement(m, index);
  std::array<std::int32_t, 53> compte{};
  std::vector<std::uint32_t> vus;
  const auto verifier = [&](int pas) {
    for (const auto& [genre, n] : {std::pair{GenreClasse, 2u}, std::pair{GenrePartieDeClasse, 3u}})
      for (std::uint32_t r = 1; r <= n; ++r) {
        TOccupationClasses::Compter(m, genre, r, S({1, 2}), compte, vus);
        for (const int w : {1, 2})
          ASSERT_EQ(placement.Occupation().Classes().Hebdo(genre, r, w), compte[w])
              << "step " << pas << ", resource " << int(genre) << "/" << r << ", week " << w;
      }
  };
  std::uint64_t graine = 7;
  const auto hasard = [&](std::uint32_t n) {
    graine = graine * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::uint32_t>((graine >> 33) % n);
  };
  std::vector<std::size_t> points;
  for (int pas = 0; pas < 400; ++pas) {
    if (pas == 300) {
      // The model indexed again with a link more (a part in relation with
      // another class, for a course of a class): the occupancy counted
      // again, and kept from there, follows the new links.
      m.AjouterLien(cours[0], GenrePartieDeClasse, 3, Hebdo::Annee);
      m.Indexer();
      placement.Recompter();
      points.clear();
      verifier(pas);
    }
    const std::uint32_t c = cours[hasard(static_cast<std::uint32_t>(cours.size()))];
    switch (hasard(5)) {
      case 0:
        points.push_back(placement.PointDeReprise());
        break;
      case 1:
        if (!points.empty()) {
          placement.RevenirA(points.back());
          points.pop_back();
        }
        break;
      case 2:
        placement.PlacerCours(c, NonPlace, 50, m.Periode[c], Hebdo::Annee);
        break;
      default: {
        const std::int32_t jour = static_cast<std::int32_t>(hasard(5));
        const std::int32_t position = static_cast<std::int32_t>(hasard(8));
        const std::uint8_t semaine =
            m.Periode[c] == SemaineAB ? std::uint8_t{SemaineAB}
                                      : static_cast<std::uint8_t>(hasard(2));
        placement.PlacerCours(c, Pose, jour * 10 + position, semaine, Hebdo::Annee);
        break;
      }
    }
    verifier(pas);
  }
}

}  // namespace
}  // namespace zem
