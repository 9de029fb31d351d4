#include "ui/grids/ListeModulesEcrans.h"

#include "ui/grids/FicLegendeDiagnostic.h"
#include "ui/grids/FicPermutationCours.h"

namespace zem {

std::vector<Modules::TModule> ModulesGrillesEcrans() {
  return {
      {"FicLegendeDiagnostic", FicLegendeDiagnostic::Initialiser, nullptr},
      {"FicPermutationCours", FicPermutationCours::Initialiser, FicPermutationCours::Finaliser},
  };
}

}  // namespace zem
