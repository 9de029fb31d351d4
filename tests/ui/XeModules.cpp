/*
 * Starts the screens' application, then joins the framework's modules and those of the interface,
 * the application and the screens, in that order, into one list.
 */
#include "app/ListeModulesApp.h"
#include "framework/ListeModules.h"
#include "support/ApplicationEcrans.h"
#include "support/Principal.h"
#include "ui/ListeModules.h"

namespace zem::tests {

std::vector<Modules::TModule> ModulesDuTest() {
  ApplicationEcrans();
  std::vector<Modules::TModule> modules = ModulesFramework();
  for (auto liste : {ModulesUi(), ModulesApp(), ModulesUiEcrans()})
    modules.insert(modules.end(), liste.begin(), liste.end());
  return modules;
}

}  // namespace zem::tests
