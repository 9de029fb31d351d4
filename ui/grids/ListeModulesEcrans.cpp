/*
 * Lists the modules of the grids' windows with their start and stop functions, for the caller to
 * run.
 */
#include "ui/grids/ListeModulesEcrans.h"

#include "ui/grids/FicBlocs.h"
#include "ui/grids/FicLegendeDiagnostic.h"
#include "ui/grids/FicPermutationCours.h"

namespace zem {

// The first two entries have no stop function.
std::vector<Modules::TModule> ModulesGrillesEcrans() {
  return {
      {"FicBlocs", FicBlocs::Initialiser, nullptr},
      {"FicLegendeDiagnostic", FicLegendeDiagnostic::Initialiser, nullptr},
      {"FicPermutationCours", FicPermutationCours::Initialiser, FicPermutationCours::Finaliser},
  };
}

}  // namespace zem
