#include "framework/ListeModules.h"
#include "model/ListeModules.h"
#include "store/ListeModules.h"
#include "support/Principal.h"
#include "ui/ListeModules.h"

namespace zem::tests {

std::vector<Modules::TModule> ModulesDuTest() {
  std::vector<Modules::TModule> modules = ModulesFramework();
  for (auto liste : {ModulesUi(), ModulesStore(), ModulesModel()})
    modules.insert(modules.end(), liste.begin(), liste.end());
  return modules;
}

}  // namespace zem::tests
