#include "app/ListeModulesProgramme.h"

#include "app/ListeModulesApp.h"
#include "framework/ListeModules.h"
#include "store/ListeModules.h"
#include "ui/ListeModules.h"

namespace zem {

std::vector<Modules::TModule> ModulesProgramme() {
  std::vector<Modules::TModule> modules = ModulesFramework();
  for (auto liste : {ModulesStore(), ModulesApp(), ModulesUi()})
    modules.insert(modules.end(), liste.begin(), liste.end());
  return modules;
}

}  // namespace zem
