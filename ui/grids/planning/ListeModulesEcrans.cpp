/*
 * Lists the three planning screen modules, each with its name and the functions that start and end
 * it, so that a caller can run them from one table.
 */
#include "ui/grids/planning/ListeModulesEcrans.h"

#include "ui/grids/planning/FicAffPlanning.h"
#include "ui/grids/planning/FicCfgPl.h"
#include "ui/grids/planning/FicChoixAffichagePlanning.h"

namespace zem {

std::vector<Modules::TModule> ModulesPlanningEcrans() {
  return {{"FicAffPlanning", FicAffPlanning::Initialiser, FicAffPlanning::Finaliser},
          {"FicCfgPl", FicCfgPl::Initialiser, FicCfgPl::Finaliser},
          {"FicChoixAffichagePlanning", FicChoixAffichagePlanning::Initialiser,
           FicChoixAffichagePlanning::Finaliser}};
}

}  // namespace zem
