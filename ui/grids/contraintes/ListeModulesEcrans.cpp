/*
 * Builds the module list of the screens by joining the logic list of ModulesGrillesContraintes
 * with the three window modules. The logic comes first in the result, so WinJoursGarantis is
 * listed ahead of FicJoursGarantis and the other windows.
 */
#include "ui/grids/contraintes/ListeModulesEcrans.h"

#include "ui/grids/contraintes/FicAffDonneeGrilleZem.h"
#include "ui/grids/contraintes/FicJoursGarantis.h"
#include "ui/grids/contraintes/FicStand.h"
#include "ui/grids/contraintes/ListeModules.h"

namespace zem {

std::vector<Modules::TModule> ModulesGrillesContraintesEcrans() {
  return Modules::Concatener({ModulesGrillesContraintes(),
                              {
                                  {"FicAffDonneeGrilleZem", FicAffDonneeGrilleZem::Initialiser,
                                   FicAffDonneeGrilleZem::Finaliser},
                                  {"FicJoursGarantis", FicJoursGarantis::Initialiser,
                                   FicJoursGarantis::Finaliser},
                                  {"FicStand", FicStand::Initialiser, FicStand::Finaliser},
                              }});
}

}  // namespace zem
