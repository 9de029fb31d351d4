#include "app/ListeModulesProgramme.h"

#include "framework/ListeModules.h"

namespace zem {

std::vector<Modules::TModule> ModulesProgramme() {
  std::vector<Modules::TModule> modules = ModulesFramework();
  return modules;
}

}  // namespace zem
