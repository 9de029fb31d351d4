#include "framework/ListeModules.h"
#include "support/Principal.h"

namespace zem::tests {

std::vector<Modules::TModule> ModulesDuTest() { return ModulesFramework(); }

}  // namespace zem::tests
