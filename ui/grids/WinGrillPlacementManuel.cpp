/*
 * Brings a course under manual placement by replaying a click on it through SelectionnerCours.
 * AmenerCours sets the selection first, then goes through PlacementManuel for a placed course or
 * clicks without a block for one that is not. AnnulerPlacementManuel undoes the display, and
 * PlacementManuel calls it itself when the course cannot be placed on the week.
 */
#include "ui/grids/WinGrillPlacementManuel.h"

#include "model/courses/WinCours.h"
#include "model/courses/WinRubri.h"
#include "ui/grids/WinGrill.h"
#include "ui/grids/WinGrillEvaluation.h"
#include "ui/grids/WinMulti.h"

namespace zem::WinGrill {

std::string OngletPlacementManuel(std::uint8_t genreListe) {
  switch (genreListe) {
    case 2:
      return "PROF";
    case 3:
      return "CLA";
    case 5:
      return "GROUPE";
    case 6:
      return "SALLE";
    case 4:
      return {};
    default:
      return "COURS";
  }
}

bool PlacementManuel(TModeleGrilleZoom& grille, std::uint32_t cours) {
  Blocs::TPlaceCours place;
  TCours c{};
  if (cours == 0 || !Blocs::CopierCours(cours, c) || !Blocs::PlaceDuCours(cours, place) ||
      !WinCours::EstPlace(c.Etat) || place.Place < 0 || place.Place >= Blocs::PlacesParSemaine()) {
    AnnulerPlacementManuel(grille);
    return false;
  }
  for (int i = 0; i < grille.NombreLignes(); ++i) {
    TZemJourneeRessource& ligne = grille.Ligne(i);
    const std::int64_t debut = ligne.PremierePlace(0);
    // The day's range is half-open: a day starting at place 20 with 10 places takes 20 to 29, and
    // place 30 falls to another row.
    if (place.Place < debut || place.Place >= debut + ligne.NombrePlaces(0)) continue;
    const std::vector<std::size_t> blocs = WinMulti::BlocsContenantCours(cours, ligne.Blocs());
    if (blocs.empty()) return false;
    // BlocsContenantCours gives positions counted from 1, hence the subtraction. When several
    // blocks hold the course, the first one listed is clicked.
    grille.SelectionnerCours(ligne.Blocs()[blocs.front() - 1].get(), cours, 0);
    return true;
  }
  return false;
}

bool AmenerCours(TModeleGrilleZoom& grille, std::uint32_t cours) {
  TCours c{};
  if (cours == 0 || !Blocs::CopierCours(cours, c)) return false;
  if (WinCours::EstPlace(c.Etat)) {
    if (grille.Selection) {
      WinRubri::ReinitialiserSelection(*grille.Selection);
      WinRubri::AjouterCoursASelection(cours, false, *grille.Selection, grille.Semaines());
    }
    return PlacementManuel(grille, cours);
  }
  if (!grille.Selection) return false;
  CacherBlocsCourants();
  // Kept from before the reset so that the courses leaving the selection are refreshed along with
  // the new one.
  const std::vector<std::uint32_t> avant = grille.CoursSelectionnes();
  WinRubri::ReinitialiserSelection(*grille.Selection);
  WinRubri::AjouterCoursASelection(cours, false, *grille.Selection, grille.Semaines());
  std::vector<std::uint32_t> actualiser = avant;
  actualiser.push_back(cours);
  ActualiserBlocsDansGrilles(actualiser);
  // No block of a course not placed stands in the rows: the grid takes it
  // as clicked again, its current block placed from the course itself.
  grille.SelectionnerCours(nullptr, cours, 0);
  // Success is judged by the outcome of the click: the current block must exist and be visible.
  const TBloc* courant = grille.BlocCourant();
  return courant && courant->EstVisible();
}

void AnnulerPlacementManuel(TModeleGrilleZoom& grille) {
  CacherBlocsCourants();
  OublierEvaluation();
  ActualiserBlocsDansGrilles(grille.CoursSelectionnes());
}

}  // namespace zem::WinGrill
