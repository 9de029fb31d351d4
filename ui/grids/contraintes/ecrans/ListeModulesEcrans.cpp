/*
 * Builds the start list of the availability grids by putting the screens' modules after those of
 * the logic they rest on.
 */
#include "ui/grids/contraintes/ecrans/ListeModulesEcrans.h"

#include "ui/grids/contraintes/ecrans/FicAffDonneeGrilleZem.h"
#include "ui/grids/contraintes/ecrans/FicJoursGarantis.h"
#include "ui/grids/contraintes/ecrans/FicMaxHr.h"
#include "ui/grids/contraintes/ecrans/FicStand.h"
#include "ui/grids/contraintes/ListeModules.h"

namespace zem {

std::vector<Modules::TModule> ModulesGrillesContraintesEcrans() {
  // The order of this list is the order of start, so a module must stay after those it needs. A
  // null pointer, as for FicMaxHr, stands for a module with nothing to finalise.
  return Modules::Concatener({ModulesGrillesContraintes(),
                              {
                                  {"FicAffDonneeGrilleZem", FicAffDonneeGrilleZem::Initialiser,
                                   FicAffDonneeGrilleZem::Finaliser},
                                  {"FicJoursGarantis", FicJoursGarantis::Initialiser,
                                   FicJoursGarantis::Finaliser},
                                  {"FicMaxHr", FicMaxHr::Initialiser, nullptr},
                                  {"FicStand", FicStand::Initialiser, FicStand::Finaliser},
                              }});
}

}  // namespace zem
