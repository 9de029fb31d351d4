// The day rows of a resource: which courses they take and the blocks they
// build (chained places, the end of a day, the halves of weeks A and B,
// parents and children, two courses at one place), their occupation cells,
// and, on a generated collège, the blocks left by courses moved one by one
// through the redraw protocol against those of a whole rebuild.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "EcoleGrilles.h"
#include "generateur/Generateur.h"
#include "model/courses/Occupation.h"
#include "model/relations/WinPreference.h"
#include "ui/grids/WinGrill.h"

namespace zem::tests {
namespace {

// A grid of the school whose rows show one resource.
struct Jours : EcoleGrilles {
  GrilleDeTest Grille;
  void Montrer(std::uint8_t affichage, std::uint32_t ressource, std::uint8_t mode = AB) {
    Grille.DefinirGenre(affichage);
    Grille.DefinirMode(mode);
    Grille.DefinirRessource(ressource);
  }
  std::vector<TBlocEcrit> Blocs(int jour) const { return BlocsEcrits(Grille.Ligne(jour)); }
};

// A course of a case: its letter, duration, week kind, links and place (-1:
// off the grid); a child names its parent, its place counted from the
// parent's.
using TRessourceEcole = std::uint32_t EcoleGrilles::*;
struct TCoursCas {
  char Nom;
  std::int32_t Duree;
  std::uint8_t Semaine;
  std::vector<std::pair<std::uint8_t, TRessourceEcole>> Liens;
  std::int32_t Place = -1;
  char Pere = 0;
};
// A block expected: first place, duration, week kind, its courses' letters.
struct TBlocCas {
  std::uint32_t Place, Duree;
  std::uint8_t Semaine;
  std::string Cours;
};
constexpr int DeuxJours = -1;

// The blocks a row builds from the courses it collects: a maximal run of a
// day chained by shared courses, never past the end of a day, a block for
// each half where courses of weeks A and B meet in a row of both weeks,
// children at their parent's place, two courses at one place together.
TEST(JourneesRessource, TheBlocksOfADayAreTheRunsOfItsPlacesChainedByCourses) {
  const auto prof = [](TRessourceEcole r) { return std::pair{L::Professeur, r}; };
  const auto classe = std::pair{L::Classe, &EcoleGrilles::c6A};
  const auto g1 = std::pair{L::PartieDeClasse, &EcoleGrilles::g1};
  const auto g2 = std::pair{L::PartieDeClasse, &EcoleGrilles::g2};
  const TRessourceEcole dupont = &EcoleGrilles::Dupont, martin = &EcoleGrilles::Martin;
  const std::vector<TCoursCas> chaine = {
      {'x', 2, AB, {prof(dupont)}, 3},  {'y', 2, AB, {prof(dupont)}, 4},
      {'z', 2, AB, {prof(dupont)}, 7},  {'t', 1, AB, {prof(dupont)}, 9},
      {'u', 1, AB, {prof(dupont)}, 25}, {'v', 1, AB, {prof(dupont)}}};
  const std::vector<TCoursCas> moities = {
      {'a', 2, A, {classe}, 3}, {'b', 2, B, {classe}, 4}, {'t', 2, AB, {classe}, 10}};
  const auto famille = [&](std::int32_t placePere) {
    return std::vector<TCoursCas>{{'p', 4, AB, {classe, prof(dupont)}, placePere},
                                  {'f', 2, AB, {prof(dupont), g1}, 0, 'p'},
                                  {'g', 2, AB, {prof(martin), g2}, 2, 'p'}};
  };
  const std::vector<TCoursCas> ensemble = {{'x', 2, AB, {classe, prof(dupont)}, 8},
                                           {'y', 2, AB, {g1, prof(martin)}, 8}};
  struct TCas {
    const char* Nom;
    std::vector<TCoursCas> Cours;
    std::uint8_t Affichage;
    TRessourceEcole Ressource;
    std::uint8_t Mode;
    int Jour;  // DeuxJours: a row over days 0 and 1, as a planning lays them
    std::vector<TBlocCas> Blocs;
  };
  const TCas cas[] = {
      {"chained places",
       chaine,
       WinMulti::AffichageProfesseur,
       dupont,
       AB,
       0,
       {{3, 3, AB, "xy"}, {7, 2, AB, "z"}, {9, 1, AB, "t"}}},
      {"a course of another day",
       chaine,
       WinMulti::AffichageProfesseur,
       dupont,
       AB,
       1,
       {{25, 1, AB, "u"}}},
      {"a day without course", chaine, WinMulti::AffichageProfesseur, dupont, AB, 2, {}},
      {"the end of a day",
       {{'s', 1, AB, {prof(dupont)}, 19}, {'m', 1, AB, {prof(dupont)}, 20}},
       WinMulti::AffichageProfesseur,
       dupont,
       AB,
       DeuxJours,
       {{19, 1, AB, "s"}, {20, 1, AB, "m"}}},
      {"weeks A and B side by side",
       moities,
       WinMulti::AffichageClasse,
       &EcoleGrilles::c6A,
       AB,
       0,
       {{3, 2, A, "a"}, {4, 2, B, "b"}, {10, 2, AB, "t"}}},
      {"week A alone",
       moities,
       WinMulti::AffichageClasse,
       &EcoleGrilles::c6A,
       A,
       0,
       {{3, 2, A, "a"}, {10, 2, AB, "t"}}},
      {"week B alone",
       moities,
       WinMulti::AffichageClasse,
       &EcoleGrilles::c6A,
       B,
       0,
       {{4, 2, B, "b"}, {10, 2, AB, "t"}}},
      {"a course of both weeks joins the halves it meets",
       {{'a', 2, A, {classe}, 3}, {'b', 2, B, {classe}, 3}, {'t', 2, AB, {classe}, 4}},
       WinMulti::AffichageClasse,
       &EcoleGrilles::c6A,
       AB,
       0,
       {{3, 3, AB, "abt"}}},
      {"children at their parent's place",
       famille(40),
       WinMulti::AffichageClasse,
       &EcoleGrilles::c6A,
       AB,
       2,
       {{40, 2, AB, "f"}, {42, 2, AB, "g"}}},
      {"a teacher's child alone",
       famille(40),
       WinMulti::AffichageProfesseur,
       martin,
       AB,
       2,
       {{42, 2, AB, "g"}}},
      {"children of a parent off the grid",
       famille(-1),
       WinMulti::AffichageClasse,
       &EcoleGrilles::c6A,
       AB,
       0,
       {}},
      {"two courses at one place",
       ensemble,
       WinMulti::AffichageClasse,
       &EcoleGrilles::c6A,
       AB,
       0,
       {{8, 2, AB, "xy"}}},
      {"the other half of the class",
       ensemble,
       WinMulti::AffichagePartie,
       &EcoleGrilles::g2,
       AB,
       0,
       {{8, 2, AB, "x"}}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Jours j;
    // Every course off the grid, the children given to their parents, then
    // placed.
    std::map<char, std::uint32_t> numeros;
    std::map<char, std::vector<std::pair<std::uint32_t, std::int32_t>>> enfants;
    for (const TCoursCas& k : c.Cours) {
      std::vector<std::pair<std::uint8_t, std::uint32_t>> liens;
      for (const auto& [genre, ressource] : k.Liens) liens.push_back({genre, j.*ressource});
      numeros[k.Nom] = j.Cours(j.Francais, k.Duree, k.Semaine, liens);
      if (k.Pere) enfants[k.Pere].push_back({numeros[k.Nom], k.Place});
    }
    for (const auto& [pere, fils] : enfants) j.Filiation(numeros[pere], fils);
    for (const TCoursCas& k : c.Cours)
      if (!k.Pere && k.Place >= 0) j.Placer(numeros[k.Nom], k.Place, k.Semaine);
    std::vector<TBlocEcrit> attendus;
    for (const TBlocCas& b : c.Blocs) {
      std::vector<std::uint32_t> cours;
      for (const char n : b.Cours) cours.push_back(numeros.at(n));
      std::sort(cours.begin(), cours.end());
      attendus.push_back(Bloc(b.Place, b.Duree, b.Semaine, cours));
    }
    std::sort(attendus.begin(), attendus.end());
    if (c.Jour == DeuxJours) {
      TZemJourneeRessource ligne;
      ligne.DefinirNombrePlaces(0, 40);
      ligne.DefinirPlacesParJour(0, 20);
      ligne.DefinirGenre(c.Affichage);
      ligne.DefinirRessource(j.*c.Ressource);
      EXPECT_EQ(BlocsEcrits(ligne), attendus);
    } else {
      j.Montrer(c.Affichage, j.*c.Ressource, c.Mode);
      EXPECT_EQ(j.Blocs(c.Jour), attendus);
    }
  }
}

// A place of two different courses is marked as such in the row's
// occupation; a course alone there gives its number.
TEST(JourneesRessource, TwoCoursesAtOnePlaceMarkTheOccupation) {
  Jours j;
  j.Cours(j.Francais, 2, AB, {{L::Classe, j.c6A}, {L::Professeur, j.Dupont}}, 8);
  const std::uint32_t y =
      j.Cours(j.Maths, 2, AB, {{L::PartieDeClasse, j.g1}, {L::Professeur, j.Martin}}, 8);
  j.Montrer(WinMulti::AffichageClasse, j.c6A);
  const TZemJourneeRessource& l = j.Grille.Ligne(0);
  EXPECT_EQ(Cellule::Valeur(l.OccupationA()[8]), Cellule::Conflit);
  EXPECT_EQ(Cellule::Valeur(l.OccupationB()[9]), Cellule::Conflit);
  EXPECT_EQ(Cellule::Valeur(l.OccupationA()[10]), 0u);
  // A teacher has the course alone: its own number.
  j.Montrer(WinMulti::AffichageProfesseur, j.Martin);
  EXPECT_EQ(Cellule::Valeur(j.Grille.Ligne(0).OccupationA()[8]), y);
}

TEST(JourneesRessource, ARowOffOrBeyondTheWeekKeepsNoBlock) {
  Jours j;
  j.Cours(j.Francais, 2, AB, {{L::Professeur, j.Dupont}}, 3);
  j.Montrer(WinMulti::AffichageProfesseur, j.Dupont);
  TZemJourneeRessource& l = j.Grille.Ligne(0);
  ASSERT_EQ(l.Blocs().size(), 1u);
  l.DefinirActive(false);
  EXPECT_TRUE(l.Blocs().empty());
  l.DefinirActive(true);
  EXPECT_EQ(l.Blocs().size(), 1u);
  // The last day's row moved past the week builds nothing.
  TZemJourneeRessource& derniere = j.Grille.Ligne(4);
  derniere.DefinirPremierePlace(0, 90);
  EXPECT_TRUE(derniere.Blocs().empty());
  // The mode 3 is refused.
  l.DefinirMode(3);
  EXPECT_EQ(l.Mode(), AB);
}

TEST(JourneesRessource, ARowOfWeeksTheCourseDoesNotMeetShowsNothing) {
  Jours j;
  const std::uint32_t x = j.Cours(j.Francais, 2, AB, {{L::Professeur, j.Dupont}}, 3);
  j.Grille.DefinirSemaines(TypeDomaineHebdomadaire::Intervalle(1, 10));
  j.Montrer(WinMulti::AffichageProfesseur, j.Dupont);
  EXPECT_EQ(j.Blocs(0).size(), 1u);
  ASSERT_TRUE(C::AllerAuCours(x));
  C::ModifierDomainePotentielCoursCourant(TypeDomaineHebdomadaire::Intervalle(20, 30));
  j.Placer(x, 3, AB);
  j.Grille.ActualiserLignes();
  EXPECT_TRUE(j.Blocs(0).empty());
}

// The courses of a collège moved one by one (to another place of their
// week, to week A or B, off the grid) through the redraw protocol, most of
// them courses of the resources shown: every row of the open grids holds the
// blocks a whole rebuild gives, and the rows of resources the course does
// not concern keep their very blocks. (The benchmark of the grids does the
// same on the large lycée, whose generation the record store's checks of
// this build make too slow for a test.)
TEST(JourneesRessource, CoursesMovedOneByOneLeaveTheBlocksOfAWholeRebuild) {
  BaseDesGrilles base;
  generateur::TBaseGeneree g;
  ASSERT_TRUE(generateur::Generer(11, generateur::College(), g));
  struct TVue {
    std::uint8_t Affichage;
    std::uint32_t Ressource;
  };
  std::vector<TVue> vues;
  for (std::size_t i = 0; i < 6; ++i)
    vues.push_back({WinMulti::AffichageProfesseur, g.Professeurs[i]});
  for (std::size_t i = 0; i < 4; ++i) vues.push_back({WinMulti::AffichageClasse, g.Classes[i]});
  for (std::size_t i = 0; i < 4; ++i) vues.push_back({WinMulti::AffichagePartie, g.Parties[i]});
  for (std::size_t i = 0; i < 3; ++i) vues.push_back({WinMulti::AffichageSalle, g.Salles[i]});
  vues.push_back({WinMulti::AffichageGroupe, g.Groupes[0]});
  std::vector<std::unique_ptr<GrilleDeTest>> grilles;
  for (const TVue& v : vues) {
    grilles.push_back(std::make_unique<GrilleDeTest>());
    grilles.back()->DefinirGenre(v.Affichage);
    grilles.back()->DefinirRessource(v.Ressource);
    WinGrill::AjouterGrilleOuverte(grilles.back().get());
  }
  // The courses of the resources shown.
  std::vector<std::uint32_t> montres;
  for (const std::uint32_t cours : g.Cours)
    for (const auto& grille : grilles)
      if (grille->RessourceConcernee(grille->Ligne(0), cours, true)) {
        montres.push_back(cours);
        break;
      }
  ASSERT_FALSE(montres.empty());
  generateur::TAleatoire hasard(17);
  const std::int32_t pps = WinPreference::DimensionsGrille(0).PlacesParSemaine;
  int deplaces = 0, intacts = 0, concernes = 0;
  for (int pas = 0; pas < 120; ++pas) {
    // Mostly a course of the resources shown, now and then any.
    const std::uint32_t cours = hasard.UnSur(4) ? hasard.Parmi(g.Cours) : hasard.Parmi(montres);
    ASSERT_TRUE(C::AllerAuCours(cours));
    const TCours avant = *C::Unite().Tampon();
    // The blocks of each row before the move.
    std::vector<std::vector<const TBloc*>> blocsAvant;
    for (const auto& grille : grilles)
      for (int i = 0; i < grille->NombreLignes(); ++i) {
        std::vector<const TBloc*> b;
        for (const auto& bloc : grille->Ligne(i).Blocs()) b.push_back(bloc.get());
        blocsAvant.push_back(b);
      }
    WinGrill::ActualiserCoursDansGrilles(cours, false);
    const std::uint8_t semaine =
        avant.Periode == AB ? AB : static_cast<std::uint8_t>(hasard.Moins(2));
    const std::int32_t duree = avant.Duree;
    const auto place = static_cast<std::int32_t>(hasard.Moins(static_cast<std::uint32_t>(pps)));
    const std::int32_t ppj = WinPreference::DimensionsGrille(0).PlacesParJour;
    EcoleGrilles::Placer(cours, hasard.UnSur(5) || place % ppj + duree > ppj ? -1 : place, semaine);
    WinGrill::ActualiserCoursDansGrilles(cours, true);
    ++deplaces;
    std::size_t k = 0;
    for (std::size_t v = 0; v < grilles.size(); ++v) {
      GrilleDeTest& grille = *grilles[v];
      GrilleDeTest reconstruite;
      reconstruite.DefinirGenre(vues[v].Affichage);
      reconstruite.DefinirRessource(vues[v].Ressource);
      for (int i = 0; i < grille.NombreLignes(); ++i, ++k) {
        ASSERT_EQ(BlocsEcrits(grille.Ligne(i)), BlocsEcrits(reconstruite.Ligne(i)))
            << "step " << pas << ", course " << cours << ", view " << v << ", day " << i;
        if (grille.RessourceConcernee(grille.Ligne(i), cours, true)) {
          ++concernes;
          continue;
        }
        std::vector<const TBloc*> b;
        for (const auto& bloc : grille.Ligne(i).Blocs()) b.push_back(bloc.get());
        EXPECT_EQ(b, blocsAvant[k]) << "a row the course does not concern kept its blocks";
        ++intacts;
      }
    }
  }
  EXPECT_EQ(deplaces, 120);
  EXPECT_GT(intacts, 0);
  EXPECT_GT(concernes, 120) << "most moves concern rows shown";
  for (const auto& grille : grilles) WinGrill::RetirerGrilleOuverte(grille.get());
}

}  // namespace
}  // namespace zem::tests
