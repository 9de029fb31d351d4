/*
 * Supplies the grids' single logic module, WinJoursGarantis, with its start and stop functions.
 */
#include "ui/grids/contraintes/ListeModules.h"

#include "ui/grids/contraintes/WinJoursGarantis.h"

namespace zem {

std::vector<Modules::TModule> ModulesGrillesContraintes() {
  return {{"WinJoursGarantis", WinJoursGarantis::Initialiser, WinJoursGarantis::Finaliser}};
}

}  // namespace zem
