#include "app/ListeModulesProgramme.h"

#include "app/EcranPri.h"
#include "app/ListeModulesApp.h"
#include "app/Zem32Principal.h"
#include "framework/ListeModules.h"
#include "model/ListeModules.h"
#include "store/ListeModules.h"
#include "ui/ListeModules.h"

namespace zem {

std::vector<Modules::TModule> ModulesAppEcrans() {
  return {
      {"EcranPri", EcranPri::Initialiser, nullptr},
      {"Zem32", Zem32::InitialiserTextes, nullptr},
  };
}

std::vector<Modules::TModule> ModulesProgramme() {
  std::vector<Modules::TModule> modules = ModulesFramework();
  for (auto liste : {ModulesStore(), ModulesModel(), ModulesApp(), ModulesUi(), ModulesUiEcrans(),
                     ModulesAppEcrans()})
    modules.insert(modules.end(), liste.begin(), liste.end());
  return modules;
}

}  // namespace zem
