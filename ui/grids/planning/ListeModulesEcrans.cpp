#include "ui/grids/planning/ListeModulesEcrans.h"

#include "ui/grids/planning/FicAffPlanning.h"
#include "ui/grids/planning/FicCfgPl.h"

namespace zem {

std::vector<Modules::TModule> ModulesPlanningEcrans() {
  return {{"FicAffPlanning", FicAffPlanning::Initialiser, FicAffPlanning::Finaliser},
          {"FicCfgPl", FicCfgPl::Initialiser, FicCfgPl::Finaliser}};
}

}  // namespace zem
