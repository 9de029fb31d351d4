// The course blocks as a model: what they take from their courses (places,
// duration, week kind, a child's place from its parent's, an unplaced
// course's best place), their layout on the grid in both orientations and
// both halves of the weeks, their strip of buttons, the marks of the
// selection, and the grid's model around them: its rows' indexes checked, a
// block freed by its owner only, a grid without rows or selection that shows
// nothing rather than failing, the weeks of the course weeks view read once
// per row; the lines of a block cut to the width of their cell.

#include <gtest/gtest.h>

#include "EcoleGrilles.h"
#include "framework/Exceptions.h"
#include "model/courses/Occupation.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinPreference.h"
#include "store/Xi.h"

namespace zem::tests {
namespace {

TEST(Blocs, ABlockTakesItsPlaceDurationAndWeeksFromItsCourses) {
  EcoleGrilles e;
  GrilleDeTest grille;
  const std::uint32_t x = e.Cours(e.Francais, 2, A, {{L::Professeur, e.Dupont}}, 3);
  const std::uint32_t y = e.Cours(e.Maths, 2, B, {{L::Professeur, e.Dupont}}, 4);
  TBloc bloc(&grille, &grille.Ligne(0), GenreBloc::Cours);
  bloc.AjouterCours(y);
  bloc.AjouterCours(x);
  bloc.AjouterCours(x);
  EXPECT_EQ(bloc.ListeCours(), (std::vector<std::uint32_t>{x, y}));
  EXPECT_EQ(bloc.Place, 3u);
  EXPECT_EQ(bloc.Duree, 3u);
  EXPECT_EQ(bloc.Semaine, AB) << "two courses of different weeks";
  EXPECT_EQ(bloc.Forme.PlaceInitiale, 3u);
  EXPECT_EQ(bloc.Forme.SemaineInitiale, AB);
  // Positions from 1, checked: outside them no course.
  EXPECT_EQ(bloc.Cours(1), x);
  EXPECT_EQ(bloc.Cours(0), 0u);
  EXPECT_EQ(bloc.Cours(3), 0u);
  EXPECT_EQ(bloc.PositionCours(y), 2);
  EXPECT_EQ(bloc.PositionCours(999), -1);
  // The last course gone, the block says so: its owner frees it.
  EXPECT_FALSE(bloc.RetirerCours(x));
  EXPECT_EQ(bloc.Place, 4u);
  EXPECT_TRUE(bloc.RetirerCours(y));
}

TEST(Blocs, AnUnplacedCourseIsDrawnAtItsBestPlaceAndAChildFromItsParent) {
  EcoleGrilles e;
  GrilleDeTest grille;
  const std::uint32_t x = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}});
  ASSERT_TRUE(C::AllerAuCours(x));
  C::Unite().Tampon()->MeilleurePlace = 45;
  C::Unite().Tampon()->MeilleureSemaine = B;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  TBloc bloc(&grille, &grille.Ligne(0), GenreBloc::Courant);
  bloc.AjouterCours(x);
  EXPECT_EQ(bloc.Place, 45u);
  EXPECT_EQ(bloc.Semaine, B);
  EXPECT_EQ(bloc.Duree, 2u);
  EXPECT_EQ(bloc.Forme.PlaceInitiale, static_cast<std::uint32_t>(C::PlaceNonPlace()));
  // A best place off the week: place 0.
  C::Unite().Tampon()->MeilleurePlace = 1000;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  bloc.ActualiserDepuisCours();
  EXPECT_EQ(bloc.Place, 0u);
  // A child of a placed parent: at the parent's place plus its own.
  const std::uint32_t pere = e.Cours(e.Francais, 4, AB, {{L::Professeur, e.Dupont}}, -1);
  const std::uint32_t fils = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}}, -1);
  e.Filiation(pere, {{fils, 2}});
  e.Placer(pere, 60, AB);
  TBloc enfant(&grille, &grille.Ligne(3), GenreBloc::Cours);
  enfant.AjouterCours(fils);
  EXPECT_EQ(enfant.Place, 62u);
}

struct TCasGeometrie {
  int Orientation;
  bool DeuxSemaines;
  std::uint8_t Semaine;
  TRectangle Attendu;
};

// Cells from (10, 20) to (30, 60): the shape lies one pixel in, two pixels
// narrower and four lower; a week's half takes the middle plus or minus one.
TEST(Blocs, TheShapeOfABlockInBothOrientationsAndBothHalves) {
  const TRectangle cellules{10, 20, 30, 60};
  for (const TCasGeometrie& cas : {
           TCasGeometrie{2, false, AB, {11, 21, 29, 57}},
           TCasGeometrie{2, false, A, {11, 21, 29, 57}},
           TCasGeometrie{2, true, AB, {11, 21, 29, 57}},
           TCasGeometrie{2, true, A, {11, 21, 20, 57}},  // right := middle + 1 = 21
           TCasGeometrie{2, true, B, {20, 21, 29, 57}},  // left := middle - 1 = 19
           TCasGeometrie{1, true, A, {11, 21, 29, 38}},  // bottom := middle + 1 = 41
           TCasGeometrie{1, true, B, {11, 40, 29, 57}},  // top := middle - 1 = 39
           TCasGeometrie{1, false, B, {11, 21, 29, 57}},
       }) {
    Blocs::TGeometrieBloc g;
    g.Orientation = cas.Orientation;
    g.Cellules = cellules;
    g.DeuxSemaines = cas.DeuxSemaines;
    g.Semaine = cas.Semaine;
    const TRectangle r = Blocs::RectangleForme(g);
    EXPECT_EQ(r, cas.Attendu) << "orientation " << cas.Orientation << " weeks " << int(cas.Semaine)
                              << " both " << cas.DeuxSemaines << ": " << r.Left << "," << r.Top
                              << "," << r.Right << "," << r.Bottom;
  }
}

// On a grid: the cells of the block's row and places, in each orientation.
TEST(Blocs, ABlockIsLaidOverTheCellsOfItsRowAndPlaces) {
  EcoleGrilles e;
  const std::uint32_t x = e.Cours(e.Francais, 2, A, {{L::Professeur, e.Dupont}}, 43);
  for (const int orientation : {2, 1}) {
    GrilleDeTest grille(orientation);
    grille.DefinirGenre(WinMulti::AffichageProfesseur);
    grille.DefinirRessource(e.Dupont);
    const TZemJourneeRessource& l = grille.Ligne(2);
    ASSERT_EQ(l.Blocs().size(), 1u) << orientation;
    const TBloc& b = *l.Blocs().front();
    EXPECT_EQ(b.ListeCours(), std::vector<std::uint32_t>{x});
    // Row 2, places 3 and 4 of the day; week A: the left (upper) half.
    const TRectangle cellules =
        orientation == 2 ? TRectangle{41, 31, 60, 50} : TRectangle{61, 21, 100, 30};
    Blocs::TGeometrieBloc g{orientation, cellules, true, A};
    EXPECT_EQ(b.Bornes(), Blocs::RectangleForme(g)) << orientation;
    // Shown one week at a time, the whole cells.
    grille.DefinirMode(A);
    g.DeuxSemaines = false;
    EXPECT_EQ(grille.Ligne(2).Blocs().front()->Bornes(), Blocs::RectangleForme(g)) << orientation;
  }
}

TEST(Blocs, AStripOfTenCoursesWithRoomForFourScrolls) {
  TBlocBoutons b;
  b.DefinirNombre(10, true);
  EXPECT_EQ(b.Affiches, std::vector<std::uint32_t>{1});
  b.DefinirZone({1, 1, 10, 40}, true);
  EXPECT_EQ(b.NombreVisibles, 4);
  EXPECT_TRUE(b.Defilement);
  EXPECT_EQ(b.PositionDuBouton(1), 0u) << "an arrow";
  EXPECT_EQ(b.PositionDuBouton(2), 1u);
  EXPECT_EQ(b.PositionDuBouton(3), 2u);
  EXPECT_EQ(b.PositionDuBouton(4), 0u) << "an arrow";
  // Scrolled to the end: the last course stays reachable.
  b.PremierAffiche = 20;
  b.DefinirZone({1, 1, 10, 41}, true);
  EXPECT_EQ(b.PremierAffiche, 9);
  EXPECT_EQ(b.PositionDuBouton(3), 10u);
  // Room for all: no scrolling, one button a course.
  b.DefinirZone({1, 1, 10, 200}, true);
  EXPECT_FALSE(b.Defilement);
  EXPECT_EQ(b.PositionDuBouton(10), 10u);
  EXPECT_EQ(b.PositionDuBouton(11), 0u);
  // Across: the strip's thickness is its height.
  b.DefinirZone({1, 1, 40, 10}, false);
  EXPECT_EQ(b.NombreVisibles, 4);
}

TEST(Blocs, TheButtonsFollowTheSelectionOfTheGrid) {
  EcoleGrilles e;
  GrilleDeTest grille;
  const std::uint32_t x = e.Cours(e.Francais, 2, AB, {{L::Classe, e.c6A}}, 3);
  const std::uint32_t y = e.Cours(e.Maths, 2, AB, {{L::PartieDeClasse, e.g1}}, 3);
  TBloc bloc(&grille, &grille.Ligne(0), GenreBloc::Cours);
  bloc.AjouterListeCours({x, y});
  EXPECT_TRUE(bloc.ActualiserSelection({y}));
  EXPECT_EQ(bloc.Forme.Boutons.Selectionnes, std::vector<std::uint32_t>{2});
  EXPECT_EQ(bloc.Forme.Boutons.Affiches, std::vector<std::uint32_t>{2});
  EXPECT_FALSE(bloc.ActualiserSelection({y})) << "nothing changed";
  // Nothing selected: the course shown alone stays shown.
  EXPECT_TRUE(bloc.ActualiserSelection({}));
  EXPECT_EQ(bloc.Forme.Boutons.Affiches, std::vector<std::uint32_t>{2});
  bloc.SelectionnerCoursDeListe({x, y});
  EXPECT_EQ(bloc.Forme.Boutons.Affiches, (std::vector<std::uint32_t>{1, 2}));
  bloc.SelectionnerCours(x);
  EXPECT_EQ(bloc.Forme.Boutons.Affiches, std::vector<std::uint32_t>{1});
}

// The last course of a block taken out: the row frees the block and keeps
// no entry of it; the other blocks of the row stay as they were.
TEST(Blocs, ARowFreesTheBlockOfItsLastCourseAndKeepsTheOthers) {
  EcoleGrilles e;
  GrilleDeTest grille;
  const std::uint32_t x = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}}, 3);
  const std::uint32_t y = e.Cours(e.Maths, 2, AB, {{L::Professeur, e.Dupont}}, 9);
  grille.DefinirGenre(WinMulti::AffichageProfesseur);
  grille.DefinirRessource(e.Dupont);
  TZemJourneeRessource& l = grille.Ligne(0);
  ASSERT_EQ(l.Blocs().size(), 2u);
  const TBloc* autre = nullptr;
  for (const auto& b : l.Blocs())
    if (b->PositionCours(y) > 0) autre = b.get();
  l.RetirerCours(x);
  ASSERT_EQ(l.Blocs().size(), 1u);
  EXPECT_EQ(l.Blocs().front().get(), autre);
  EXPECT_EQ(WinMulti::BlocsContenantCours(x, l.Blocs()), std::vector<std::size_t>{});
  for (const auto& liste : l.CoursParPlace())
    EXPECT_FALSE(std::binary_search(liste.begin(), liste.end(), x));
  EXPECT_THROW(WinMulti::SupprimerBloc(5, l.Blocs()), EListError);
}

// The lines of a block cut to the width of their cell, with "..." measured
// after the start kept, by halving rather than a letter at a time.
TEST(Blocs, ATextIsCutToItsWidthByHalving) {
  int mesures = 0;
  const auto lettres = [&mesures](std::size_t n) {
    return [&mesures, n](const std::string& t) {
      ++mesures;
      return t.size() <= n;
    };
  };
  EXPECT_EQ(Blocs::DebutQuiTient("Dupont", "", lettres(6)), "Dupont");
  EXPECT_EQ(mesures, 1) << "a text that fits is measured once";
  EXPECT_EQ(Blocs::DebutQuiTient("Éléonore", "", lettres(4)), "Éléo");
  EXPECT_EQ(Blocs::DebutQuiTient("Mathématiques", "...", lettres(10)), "Mathéma");
  EXPECT_EQ(Blocs::DebutQuiTient("Maths", "...", lettres(3)), "");
  EXPECT_EQ(Blocs::DebutQuiTient("", "", lettres(0)), "");
  mesures = 0;
  const std::string long_(1000, 'x');
  EXPECT_EQ(Blocs::DebutQuiTient(long_, "", lettres(300)), std::string(300, 'x'));
  EXPECT_LE(mesures, 12);
}

TEST(GrilleZoomModele, RowIndexesAreCheckedAndAGridWithoutRowsAnswersNone) {
  EcoleGrilles e;
  GrilleDeTest grille;
  EXPECT_EQ(grille.NombreLignes(), 5);
  EXPECT_THROW(grille.Ligne(5), EListError);
  EXPECT_THROW(grille.Ligne(-1), EListError);
  EXPECT_THROW(grille.DefinirRessourceLigne(7, e.Dupont), EListError);
  grille.CreerLignes(0);
  EXPECT_EQ(grille.Genre(), 0);
  EXPECT_EQ(grille.Mode(), AB);
  EXPECT_EQ(grille.ModeAbsences(), 0) << "an absences grid without rows shows nothing";
  EXPECT_EQ(grille.RessourceAffichee(), 0u);
  grille.DefinirModeAbsences(1);
  grille.DefinirRessource(e.Dupont);
  grille.ActualiserLignes();
}

// Without a selection the grid's operations that read it find no course.
TEST(GrilleZoomModele, AGridWithoutSelectionShowsItsRowsAndSelectsNothing) {
  EcoleGrilles e;
  const std::uint32_t x = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}}, 3);
  GrilleDeTest grille;
  WinGrill::Affichages.GrilleZoomActive = true;
  grille.DefinirGenre(WinMulti::AffichageProfesseur);
  grille.DefinirModeAbsences(1);
  grille.DefinirRessource(e.Dupont);
  grille.DefinirMode(A);
  grille.MarquerBlocsDesCours({x});
  grille.ActualiserBlocsDesCours({x});
  grille.DefinirVueSemainesCours(true);
  EXPECT_FALSE(grille.VueSemainesCours());
  EXPECT_TRUE(grille.CoursSelectionnes().empty());
  // With a selection of one course, the view follows it.
  TSelectionCours selection;
  WinRubri::ReinitialiserSelection(selection);
  WinRubri::AjouterCoursASelection(x, false, selection, AnneeEntiere);
  grille.Selection = &selection;
  grille.DefinirMode(AB);
  EXPECT_EQ(grille.CoursSelectionnes(), std::vector<std::uint32_t>{x});
  grille.Selection = nullptr;
  WinGrill::Affichages = {};
}

TEST(GrilleZoomModele, ANewWeekSetIsOnlyKeptAndTheSameOneRebuildsTheRow) {
  EcoleGrilles e;
  e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}}, 3);
  GrilleDeTest grille;
  grille.DefinirGenre(WinMulti::AffichageProfesseur);
  grille.DefinirRessource(e.Dupont);
  // A block rebuilt may take the freed one's address: the old block is
  // told by a place no course gives it.
  const auto marquer = [&] { grille.Ligne(0).Blocs().front()->Place = 99; };
  const auto marque = [&] { return grille.Ligne(0).Blocs().front()->Place == 99; };
  marquer();
  const TypeDomaineHebdomadaire dix = TypeDomaineHebdomadaire::Intervalle(1, 10);
  grille.DefinirSemainesLigne(0, dix);
  EXPECT_EQ(grille.SemainesLigne(0), dix);
  EXPECT_TRUE(marque()) << "kept, not rebuilt";
  grille.DefinirSemainesLigne(0, dix);
  EXPECT_FALSE(marque()) << "rebuilt";
  EXPECT_EQ(grille.Ligne(0).Blocs().front()->Place, 3u);
  // The same resource again recomputes every row.
  marquer();
  grille.DefinirRessource(e.Dupont);
  EXPECT_FALSE(marque());
}

TEST(GrilleZoomModele, TheCurrentBlockOfAnUnplacedCourseGoesOnRowZeroAtAKnownPlace) {
  EcoleGrilles e;
  const std::uint32_t x = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}});
  GrilleDeTest grille;
  grille.DefinirGenre(WinMulti::AffichageProfesseur);
  grille.DefinirRessource(e.Dupont);
  ASSERT_TRUE(C::AllerAuCours(x));
  C::Unite().Tampon()->MeilleurePlace = C::PlaceNonPlace();
  bool connue = false;
  EXPECT_EQ(grille.LigneDuBlocCourant(connue), &grille.Ligne(0));
  EXPECT_TRUE(connue);
  // A best place in the week: its day.
  C::Unite().Tampon()->MeilleurePlace = 65;
  EXPECT_EQ(grille.LigneDuBlocCourant(connue), &grille.Ligne(3));
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  EXPECT_TRUE(grille.PlacerBlocCourant(nullptr));
  EXPECT_EQ(grille.BlocCourant()->ListeCours(), std::vector<std::uint32_t>{x});
  EXPECT_EQ(grille.BlocCourant()->Ligne, &grille.Ligne(3));
}

// The course weeks view paints the availabilities of the row's resource: read
// once for the whole row and kept until the row is computed again.
TEST(GrilleZoomModele, TheAvailabilitiesOfTheWeeksViewAreReadOncePerRow) {
  EcoleGrilles e;
  GrilleDeTest grille;
  grille.DefinirGenre(WinMulti::AffichageProfesseur);
  grille.DefinirRessource(e.Dupont);
  ASSERT_TRUE(WinDisponibilite::AjouterDisponibilite(WinDisponibilite::GA_Professeur, e.Dupont,
                                                     WinDisponibilite::GD_IndisponibiliteDure, 2, 3,
                                                     AnneeEntiere));
  const TZemJourneeRessource& l = grille.Ligne(0);
  std::uint32_t a = 0, b = 0;
  l.DrapeauxDisponibilite(2, a, b);
  EXPECT_EQ(a & Cellule::Bit30, Cellule::Bit30);
  EXPECT_EQ(b & Cellule::Bit30, Cellule::Bit30);
  l.DrapeauxDisponibilite(5, a, b);
  EXPECT_EQ(a, 0u);
  // Changed behind the row's back: the row keeps what it read.
  ASSERT_TRUE(WinDisponibilite::RetirerDisponibilite(WinDisponibilite::GA_Professeur, e.Dupont,
                                                     WinDisponibilite::GD_IndisponibiliteDure, 2, 3,
                                                     AnneeEntiere));
  l.DrapeauxDisponibilite(2, a, b);
  EXPECT_EQ(a & Cellule::Bit30, Cellule::Bit30);
  grille.ActualiserLigne(0);
  l.DrapeauxDisponibilite(2, a, b);
  EXPECT_EQ(a, 0u);
}

}  // namespace
}  // namespace zem::tests
