#include "solver/placement/windows/ListeModulesEcrans.h"

#include "solver/placement/windows/FicCalcu.h"
#include "solver/placement/windows/FicPreferencesPlacement.h"

namespace zem {

std::vector<Modules::TModule> ModulesPlacementEcrans() {
  return {
      {"FicPreferencesPlacement", &FicPreferencesPlacement::Initialiser, nullptr},
      {"FicCalcu", &FicCalcu::Initialiser, &FicCalcu::Finaliser},
  };
}

}  // namespace zem
