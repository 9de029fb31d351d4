#include "framework/ListeModules.h"
#include "support/Principal.h"
#include "ui/ListeModules.h"

namespace zem::tests {

std::vector<Modules::TModule> ModulesDuTest() {
  auto modules = ModulesFramework();
  auto ui = ModulesUi();
  modules.insert(modules.end(), ui.begin(), ui.end());
  return modules;
}

}  // namespace zem::tests
