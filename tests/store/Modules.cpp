#include "framework/ListeModules.h"
#include "store/ListeModules.h"
#include "support/Principal.h"

namespace zem::tests {

std::vector<Modules::TModule> ModulesDuTest() {
  std::vector<Modules::TModule> modules = ModulesFramework();
  for (const Modules::TModule& m : ModulesStore()) modules.push_back(m);
  return modules;
}

}  // namespace zem::tests
