/*
 * Pushes one grid's current block onto the other displayed grids in a single pass. The list of
 * grids comes from a callback held by ServicesEvaluation, and without that callback nothing
 * happens. The source block is checked once, then each target block is rewritten and repositioned;
 * the source's own grid is skipped, so the source is only read.
 */
#include "ui/grids/WinGrillMiroir.h"

#include <algorithm>
#include <vector>

#include "ui/grids/WinGrill.h"
#include "ui/grids/WinGrillEvaluation.h"

namespace zem::WinGrill {

void RecopierBlocCourant(TModeleGrilleZoom& grille) {
  const auto& affichees = ServicesEvaluation.GrillesAffichees;
  if (!affichees) return;
  const std::vector<TModeleGrilleZoom*> grilles = affichees();
  const TBloc* source = grille.BlocCourant();
  if (std::find(grilles.begin(), grilles.end(), &grille) == grilles.end() || !source ||
      !source->Ligne || source->NombreCours() == 0)
    return;
  const int indice = grille.IndiceLigne(source->Ligne);
  const std::uint32_t cours = source->Cours(1);
  const TFormeBloc& f = source->Forme;
  for (TModeleGrilleZoom* g : grilles) {
    TBloc* b = g ? g->BlocCourant() : nullptr;
    // Rows are matched by index alone: with the source on row index 5, a grid of 5 rows is left as
    // it is.
    if (g == &grille || !b || !b->Ligne || indice < 0 || indice >= g->NombreLignes()) continue;
    // Read before the changes and put back after Positionner, so a hidden block stays hidden.
    const bool visible = b->EstVisible();
    b->Forme.PeutPasserCoteDebut = f.PeutPasserCoteDebut;
    b->Forme.PeutPasserCoteFin = f.PeutPasserCoteFin;
    b->Ligne = &g->Ligne(indice);
    if (b->NombreCours() != 1 || b->Cours(1) != cours) {
      b->ViderCours();
      b->AjouterCours(cours);
    }
    b->DefinirPlace(source->Place);
    b->DefinirDuree(source->Duree);
    b->DefinirEtat(source->Semaine);
    b->Forme.PlaceProvisoire = f.PlaceProvisoire;
    b->Forme.DureeProvisoire = f.DureeProvisoire;
    b->Forme.SemaineProvisoire = f.SemaineProvisoire;
    b->Positionner();
    b->DefinirVisible(visible);
    if (b->Vue()) b->Vue()->AuPremierPlan();
  }
}

}  // namespace zem::WinGrill
