/*
 * Keeps one program-wide list of courses and marks them, or clears their marks, on the blocks of
 * the zoom grids. Showing takes off the marks of the former list, searches from the grid's current
 * block, then marks what was found. Hiding clears the marks before it drops the list, because the
 * marking code walks that same list to find the blocks. A step registered at initialisation drops
 * the list when the tables of base 0 are about to be destroyed.
 */
#include "ui/grids/WinGrillCoursGenants.h"

#include <algorithm>

#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "solver/base/PlacementManuelBase.h"
#include "store/WinBase.h"
#include "ui/grids/WinGrill.h"
#include "ui/grids/WinGrillEvaluation.h"
#include "ui/grids/WinMulti.h"

namespace zem::WinGrill {

namespace {

constexpr const char* EtapeCoursGenants = "WinGrillCoursGenants";

// The captions of the command that marks them and takes the marks off.
const Traduction::TTexte TextesCoursGenants[] = {
    {"FicGZoomBtnCoursgenants", "Cours gênants"},
    {"FicGZoomDesactiverCoursGenants", "Masquer les cours gênants"},
};

struct TListeCoursGenants {
  // Tells a search that found nothing from no search at all: an empty Cours with Calculee true
  // still counts as a list that can be hidden.
  bool Calculee = false;
  std::vector<std::uint32_t> Cours;
};

TListeCoursGenants& ListeCoursGenants() {
  static TListeCoursGenants liste;
  return liste;
}

// The grids the marks go to: those the timetable display shows when the
// grid is one of them, else the grid alone.
std::vector<TModeleGrilleZoom*> GrillesDesCoursGenants(TModeleGrilleZoom& grille,
                                                       bool toutesLesGrilles) {
  if (toutesLesGrilles && ServicesEvaluation.GrillesAffichees) {
    std::vector<TModeleGrilleZoom*> grilles = ServicesEvaluation.GrillesAffichees();
    if (std::find(grilles.begin(), grilles.end(), &grille) != grilles.end()) return grilles;
  }
  return {&grille};
}

// A block that holds two listed courses is handled once for each of them. Clearing puts back the
// grid's own selection, read once before the loops.
void MarquerDansLaGrille(TModeleGrilleZoom& g, bool afficher) {
  const std::vector<std::uint32_t> selection = g.CoursSelectionnes();
  for (int i = 0; i < g.NombreLignes(); ++i) {
    const TListeBlocs& blocs = g.Ligne(i).Blocs();
    for (const std::uint32_t cours : CoursGenants())
      for (const std::size_t b : WinMulti::BlocsContenantCours(cours, blocs)) {
        // BlocsContenantCours counts positions from 1, so position 1 is blocs[0].
        TBloc& bloc = *blocs[b - 1];
        // The strip of a block of several courses shows the course in the way.
        if (afficher)
          bloc.SelectionnerCours(cours);
        else
          bloc.ActualiserSelection(selection, false);
        if (bloc.Vue()) bloc.Vue()->Repeindre();
      }
  }
  if (const TBloc* courant = g.BlocCourant(); courant && courant->EstVisible())
    courant->Vue()->Repeindre();
}

}  // namespace

void ChercherCoursGenants(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                          std::int32_t place, std::uint8_t semaine) {
  TListeCoursGenants& l = ListeCoursGenants();
  // Emptied and flagged before the early return, so a course 0 or a closed table leaves an empty
  // computed list, not the former one.
  l.Cours.clear();
  l.Calculee = true;
  if (cours == 0 || !WinCours::Unite().Handle()) return;
  TGardePosition garde(WinCours::Unite());
  const TPlacementManuel moteur;
  // Stored in the order the engine gives; the binary search of EstCoursGenant needs it ascending.
  l.Cours = moteur.CoursGenants(cours, place, semaine, Hebdo::DepuisDomaine(semaines));
}

bool LibererCoursGenants() {
  TListeCoursGenants& l = ListeCoursGenants();
  // Read before the reset, which clears the flag.
  const bool existait = l.Calculee;
  l = {};
  return existait;
}

bool CoursGenantsCalcules() { return ListeCoursGenants().Calculee; }

const std::vector<std::uint32_t>& CoursGenants() { return ListeCoursGenants().Cours; }

bool EstCoursGenant(std::uint32_t cours) {
  const std::vector<std::uint32_t>& c = ListeCoursGenants().Cours;
  return cours != 0 && std::binary_search(c.begin(), c.end(), cours);
}

bool CoursGenantsDisponibles(const TModeleGrilleZoom& grille) {
  return !grille.EnTraitement && !grille.ModeAffichageCoursPermutables() &&
         CoursGenantsCalcules();
}

void MarquerCoursGenants(TModeleGrilleZoom& grille, bool afficher, bool toutesLesGrilles) {
  for (TModeleGrilleZoom* g : GrillesDesCoursGenants(grille, toutesLesGrilles))
    if (CoursGenantsDisponibles(*g)) MarquerDansLaGrille(*g, afficher);
}

void MontrerCoursGenants(TModeleGrilleZoom& grille) {
  const TBloc* bloc = grille.BlocCourant();
  if (grille.EnTraitement || grille.ModeAffichageCoursPermutables() || !bloc ||
      !bloc->EstVisible() || bloc->NombreCours() == 0)
    return;
  // Must come before the search: once the list is replaced, blocks holding only former courses are
  // no longer found and would keep their marks.
  MarquerCoursGenants(grille, false, true);
  // A provisional week kind wins over the block's own; SemaineAucune means there is none.
  const std::uint8_t semaine =
      bloc->Forme.SemaineProvisoire != SemaineAucune ? bloc->Forme.SemaineProvisoire : bloc->Semaine;
  ChercherCoursGenants(bloc->Cours(1), grille.Semaines(),
                       static_cast<std::int32_t>(bloc->Forme.PlaceProvisoire), semaine);
  MarquerCoursGenants(grille, true, true);
  if (grille.SurCoursGenantsAffiches) grille.SurCoursGenantsAffiches(grille);
}

void CacherCoursGenants(TModeleGrilleZoom& grille) {
  if (!CoursGenantsCalcules()) return;
  MarquerCoursGenants(grille, false, true);
  // Marks taken off with the list still there, then the list dropped: the
  // cells painted afterwards show no frame.
  LibererCoursGenants();
  for (TModeleGrilleZoom* g : GrillesDesCoursGenants(grille, true)) g->RedessinerBlocs();
  if (grille.SurCoursGenantsMasques) grille.SurCoursGenantsMasques(grille);
}

void BasculerCoursGenants(TModeleGrilleZoom& grille) {
  // A busy grid, or one in swap mode, goes to MontrerCoursGenants, which returns at once on the
  // same conditions, so the toggle does nothing there.
  if (CoursGenantsDisponibles(grille))
    CacherCoursGenants(grille);
  else
    MontrerCoursGenants(grille);
}

std::string LegendeCoursGenants(bool montres) {
  return Traduction::Traduire(montres ? "FicGZoomDesactiverCoursGenants"
                                      : "FicGZoomBtnCoursgenants");
}

void InitialiserCoursGenants() {
  LibererCoursGenants();
  Traduction::AjouterTextes(TextesCoursGenants);
  // No list outlives the base whose courses it names.
  WinBase::AjouterEtape(WinBase::TMomentBase::AvantDestructionTables, 0, EtapeCoursGenants,
                        [](std::int32_t base, bool) {
                          // Destroying the tables of another base leaves the list alone.
                          if (base == 0) LibererCoursGenants();
                          return true;
                        });
}

void FinaliserCoursGenants() {
  WinBase::RetirerEtape(WinBase::TMomentBase::AvantDestructionTables, EtapeCoursGenants);
  LibererCoursGenants();
}

}  // namespace zem::WinGrill
