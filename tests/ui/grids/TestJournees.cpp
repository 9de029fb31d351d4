// The day rows of a resource: which courses they take and the blocks they
// build (chained places, the end of a day, the halves of weeks A and B,
// parents and children, two courses at one place), their occupation cells,
// and, on a generated collège, the blocks left by courses moved one by one
// through the redraw protocol against those of a whole rebuild.

#include <gtest/gtest.h>

#include <map>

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

TEST(JourneesRessource, PlacesChainedByACourseMakeOneBlockAndOthersTheirOwn) {
  Jours j;
  const std::uint32_t x = j.Cours(j.Francais, 2, AB, {{L::Professeur, j.Dupont}}, 3);
  const std::uint32_t y = j.Cours(j.Maths, 2, AB, {{L::Professeur, j.Dupont}}, 4);
  const std::uint32_t z = j.Cours(j.Maths, 2, AB, {{L::Professeur, j.Dupont}}, 7);
  const std::uint32_t t = j.Cours(j.Maths, 1, AB, {{L::Professeur, j.Dupont}}, 9);
  // Elsewhere, or not placed: not in day 0.
  j.Cours(j.Maths, 1, AB, {{L::Professeur, j.Dupont}}, 25);
  j.Cours(j.Maths, 1, AB, {{L::Professeur, j.Dupont}});
  j.Montrer(WinMulti::AffichageProfesseur, j.Dupont);
  EXPECT_EQ(j.Blocs(0), (std::vector<TBlocEcrit>{Bloc(3, 3, AB, {x, y}), Bloc(7, 2, AB, {z}),
                                                 Bloc(9, 1, AB, {t})}));
  EXPECT_EQ(j.Blocs(1).size(), 1u);
  EXPECT_TRUE(j.Blocs(2).empty());
}

TEST(JourneesRessource, ABlockNeverCrossesTheEndOfADay) {
  Jours j;
  const std::uint32_t soir = j.Cours(j.Francais, 1, AB, {{L::Professeur, j.Dupont}}, 19);
  const std::uint32_t matin = j.Cours(j.Maths, 1, AB, {{L::Professeur, j.Dupont}}, 20);
  // A row over two days, as a planning lays them.
  TZemJourneeRessource ligne;
  ligne.DefinirNombrePlaces(0, 40);
  ligne.DefinirPlacesParJour(0, 20);
  ligne.DefinirGenre(WinMulti::AffichageProfesseur);
  ligne.DefinirRessource(j.Dupont);
  EXPECT_EQ(BlocsEcrits(ligne),
            (std::vector<TBlocEcrit>{Bloc(19, 1, AB, {soir}), Bloc(20, 1, AB, {matin})}));
}

TEST(JourneesRessource, WeekAAndWeekBCoursesTakeTheirHalvesAndTheirModes) {
  Jours j;
  const std::uint32_t a = j.Cours(j.Francais, 2, A, {{L::Classe, j.c6A}}, 3);
  const std::uint32_t b = j.Cours(j.Maths, 2, B, {{L::Classe, j.c6A}}, 4);
  const std::uint32_t tous = j.Cours(j.Maths, 2, AB, {{L::Classe, j.c6A}}, 10);
  struct TCas {
    std::uint8_t Mode;
    std::vector<TBlocEcrit> Attendus;
  };
  for (const TCas& cas : {
           // Both weeks side by side: a block for each half over the run.
           TCas{AB, {Bloc(3, 2, A, {a}), Bloc(4, 2, B, {b}), Bloc(10, 2, AB, {tous})}},
           TCas{A, {Bloc(3, 2, A, {a}), Bloc(10, 2, AB, {tous})}},
           TCas{B, {Bloc(4, 2, B, {b}), Bloc(10, 2, AB, {tous})}},
       }) {
    j.Montrer(WinMulti::AffichageClasse, j.c6A, cas.Mode);
    EXPECT_EQ(j.Blocs(0), cas.Attendus) << "mode " << int(cas.Mode);
  }
}

TEST(JourneesRessource, ACourseOfBothWeeksJoinsTheHalvesItMeets) {
  Jours j;
  const std::uint32_t a = j.Cours(j.Francais, 2, A, {{L::Classe, j.c6A}}, 3);
  const std::uint32_t b = j.Cours(j.Maths, 2, B, {{L::Classe, j.c6A}}, 3);
  const std::uint32_t tous = j.Cours(j.Maths, 2, AB, {{L::Classe, j.c6A}}, 4);
  j.Montrer(WinMulti::AffichageClasse, j.c6A);
  EXPECT_EQ(j.Blocs(0), (std::vector<TBlocEcrit>{Bloc(3, 3, AB, {a, b, tous})}));
}

TEST(JourneesRessource, ChildrenAreDrawnFromTheirParentsPlace) {
  Jours j;
  const std::uint32_t pere =
      j.Cours(j.Francais, 4, AB, {{L::Classe, j.c6A}, {L::Professeur, j.Dupont}}, -1);
  const std::uint32_t f1 =
      j.Cours(j.Francais, 2, AB, {{L::Professeur, j.Dupont}, {L::PartieDeClasse, j.g1}}, -1);
  const std::uint32_t f2 =
      j.Cours(j.Maths, 2, AB, {{L::Professeur, j.Martin}, {L::PartieDeClasse, j.g2}}, -1);
  j.Filiation(pere, {{f1, 0}, {f2, 2}});
  // The parent not placed: its children are not shown.
  j.Montrer(WinMulti::AffichageClasse, j.c6A);
  EXPECT_TRUE(j.Blocs(2).empty());
  j.Placer(pere, 40, AB);
  j.Grille.ActualiserLignes();
  EXPECT_EQ(j.Blocs(2), (std::vector<TBlocEcrit>{Bloc(40, 2, AB, {f1}), Bloc(42, 2, AB, {f2})}));
  j.Montrer(WinMulti::AffichageProfesseur, j.Martin);
  EXPECT_EQ(j.Blocs(2), (std::vector<TBlocEcrit>{Bloc(42, 2, AB, {f2})}));
}

TEST(JourneesRessource, TwoCoursesAtOnePlaceShareABlockAndMarkTheOccupation) {
  Jours j;
  const std::uint32_t x =
      j.Cours(j.Francais, 2, AB, {{L::Classe, j.c6A}, {L::Professeur, j.Dupont}}, 8);
  const std::uint32_t y =
      j.Cours(j.Maths, 2, AB, {{L::PartieDeClasse, j.g1}, {L::Professeur, j.Martin}}, 8);
  j.Montrer(WinMulti::AffichageClasse, j.c6A);
  EXPECT_EQ(j.Blocs(0), (std::vector<TBlocEcrit>{Bloc(8, 2, AB, {x, y})}));
  const TZemJourneeRessource& l = j.Grille.Ligne(0);
  EXPECT_EQ(Cellule::Valeur(l.OccupationA()[8]), Cellule::Conflit);
  EXPECT_EQ(Cellule::Valeur(l.OccupationB()[9]), Cellule::Conflit);
  EXPECT_EQ(Cellule::Valeur(l.OccupationA()[10]), 0u);
  // A teacher has the course alone: its own number.
  j.Montrer(WinMulti::AffichageProfesseur, j.Martin);
  EXPECT_EQ(Cellule::Valeur(j.Grille.Ligne(0).OccupationA()[8]), y);
  // The other half of the class has no course there: only the class's.
  j.Montrer(WinMulti::AffichagePartie, j.g2);
  EXPECT_EQ(j.Blocs(0), (std::vector<TBlocEcrit>{Bloc(8, 2, AB, {x})}));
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
