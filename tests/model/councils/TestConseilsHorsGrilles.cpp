// A class council is a course of the course table whose place counts in
// the places of its session, not of the week: the timetable grids' rows
// never take it, neither as a block nor in their occupation, even when its
// record looks like a placed course of every week at a place of the day.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinSessionConseil.h"
#include "framework/DateHeure.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "store/Xi.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

struct ConseilsHorsGrilles : ::testing::Test, EcoleGrilles {
  GrilleDeTest Grille;

  // What a row shows: its courses by place, its occupation cells, its
  // blocks.
  struct TVue {
    std::vector<std::vector<std::uint32_t>> Cours;
    std::vector<std::uint32_t> A, B;
    std::vector<TBlocEcrit> Blocs;
    bool operator==(const TVue&) const = default;
  };
  TVue Vue(std::uint8_t affichage, std::uint32_t ressource) {
    Grille.DefinirGenre(affichage);
    Grille.DefinirMode(AB);
    Grille.DefinirRessource(ressource);
    TZemJourneeRessource& ligne = Grille.Ligne(0);
    ligne.Actualiser();
    return {ligne.CoursParPlace(), ligne.OccupationA(), ligne.OccupationB(), BlocsEcrits(ligne)};
  }

  // The councils of a session of the first worked week of the year, one
  // per class with its whole team, each written as placed on every week at
  // `place` for `duree` places: what a teaching course placed there holds.
  std::vector<std::uint32_t> ConseilsPlaces(const char* nom, std::int32_t place, std::int32_t duree) {
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    TDateTime lundi = std::floor(infos.DateDebutAnnee);
    while (DayOfWeek(lundi) != 2) lundi += 1;
    EXPECT_TRUE(WinSessionConseil::CreerSessionConseil(nom, lundi, lundi + 4));
    const std::uint32_t session = WinSessionConseil::Unite().NumeroCourant();
    WinConseilDeClasse::TParamCreationConseil p;
    p.TouteEquipe = true;
    p.Classes = {c6A, c5B};
    EXPECT_TRUE(WinConseilDeClasse::CreerConseilsDeSession(session, p));
    EXPECT_EQ(p.ConseilsCrees.size(), 2u);
    for (const std::uint32_t conseil : p.ConseilsCrees) {
      EXPECT_TRUE(C::AllerAuCours(WinConseilDeClasse::Unite().Vue()[conseil].Cours));
      TCours& c = *C::Unite().Tampon();
      EXPECT_EQ(c.StatutCours, C::ConseilDeClasse);
      c.Etat = C::Pose;
      c.Place = place;
      c.Duree = duree;
      c.DomaineCours = AnneeEntiere;
      c.Periode = AB;
      EXPECT_TRUE(Xi::Modifier(C::Unite().Handle()));
    }
    return p.ConseilsCrees;
  }
};

TEST_F(ConseilsHorsGrilles, NoRowOfTheTimetableTakesACouncilWhereverItsPlaceFalls) {
  const std::uint32_t francais =
      Cours(Francais, 2, AB, {{L::Classe, c6A}, {L::Professeur, Dupont}, {L::Salle, s101}}, 3);
  Cours(Maths, 2, AB, {{L::Classe, c5B}, {L::Professeur, Martin}}, 10);
  struct TCas {
    const char* Nom;
    std::uint8_t Affichage;
    std::uint32_t EcoleGrilles::*Ressource;
  };
  const TCas cas[] = {{"class 6A", WinMulti::AffichageClasse, &EcoleGrilles::c6A},
                      {"class 5B", WinMulti::AffichageClasse, &EcoleGrilles::c5B},
                      {"part G1 of 6A", WinMulti::AffichagePartie, &EcoleGrilles::g1},
                      {"teacher Dupont", WinMulti::AffichageProfesseur, &EcoleGrilles::Dupont},
                      {"teacher Martin", WinMulti::AffichageProfesseur, &EcoleGrilles::Martin},
                      {"room S101", WinMulti::AffichageSalle, &EcoleGrilles::s101}};
  std::vector<TVue> avant;
  for (const TCas& c : cas) avant.push_back(Vue(c.Affichage, this->*c.Ressource));
  // The grids see the teaching courses at all.
  ASSERT_EQ(avant[0].Blocs, (std::vector<TBlocEcrit>{Bloc(3, 2, AB, {francais})}));

  // Over the French course, then also over a free place of the day.
  const std::pair<const char*, std::int32_t> sessions[] = {{"T1", 3}, {"T2", 14}};
  for (const auto& [nom, place] : sessions) {
    SCOPED_TRACE(nom);
    ConseilsPlaces(nom, place, 2);
    for (std::size_t i = 0; i < std::size(cas); ++i) {
      SCOPED_TRACE(cas[i].Nom);
      EXPECT_TRUE(Vue(cas[i].Affichage, this->*cas[i].Ressource) == avant[i]);
    }
  }
}

}  // namespace
}  // namespace zem::tests
