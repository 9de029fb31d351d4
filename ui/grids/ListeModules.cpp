/*
 * Lists the modules of the grids' logic, each with its name, its start function and its stop
 * function. The list is built anew at each call and starts nothing itself.
 */
#include "ui/grids/ListeModules.h"

#include "ui/grids/AffichageGrilleZoom.h"
#include "ui/grids/GlissementBloc.h"
#include "ui/grids/InfosBlocs.h"
#include "ui/grids/WinChoixAffichagePlanning.h"
#include "ui/grids/WinGrill.h"
#include "ui/grids/WinGrillCoursGenants.h"
#include "ui/grids/WinGrillEvaluation.h"
#include "ui/grids/WinLegendeDiagnostic.h"

namespace zem {

// The position of an entry is its rank in the start order, so a new module goes after those its
// start relies on. A null stop function marks a module with nothing to undo.
std::vector<Modules::TModule> ModulesGrilles() {
  return {
      {"WinChoixAffichagePlanning", WinChoixAffichagePlanning::Initialiser,
       WinChoixAffichagePlanning::Finaliser},
      {"InfosBlocs", InfosBlocs::Initialiser, InfosBlocs::Finaliser},
      {"WinGrill", WinGrill::Initialiser, WinGrill::Finaliser},
      {"GlissementBloc", Glissement::Initialiser, Glissement::Finaliser},
      {"WinGrillEvaluation", WinGrill::InitialiserEvaluation, WinGrill::FinaliserEvaluation},
      {"WinGrillCoursGenants", WinGrill::InitialiserCoursGenants, WinGrill::FinaliserCoursGenants},
      {"WinLegendeDiagnostic", WinLegendeDiagnostic::Initialiser, nullptr},
      {"AffichageGrilleZoom", AffichageGrilleZoom::Initialiser, AffichageGrilleZoom::Finaliser},
  };
}

}  // namespace zem
