/*
 * Gives the test program its modules, the framework's listed before the object model's.
 */
#include "exchange/objectmodel/ListeModules.h"
#include "framework/ListeModules.h"
#include "support/Principal.h"

namespace zem::tests {

std::vector<Modules::TModule> ModulesDuTest() {
  return Modules::Concatener({ModulesFramework(), ModulesModeleObjet()});
}

}  // namespace zem::tests
