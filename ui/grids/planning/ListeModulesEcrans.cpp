#include "ui/grids/planning/ListeModulesEcrans.h"

#include "ui/grids/planning/FicAffPlanning.h"

namespace zem {

std::vector<Modules::TModule> ModulesPlanningEcrans() {
  return {{"FicAffPlanning", FicAffPlanning::Initialiser, FicAffPlanning::Finaliser}};
}

}  // namespace zem
