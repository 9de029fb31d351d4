#include "ui/menu/ListeModulesEcrans.h"

#include "ui/menu/FicMenus.h"
#include "ui/menu/FicNombreBases.h"

namespace zem {

std::vector<Modules::TModule> ModulesMenuEcrans() {
  return {
      {"FicMenus", FicMenus::Initialiser, FicMenus::Finaliser},
      {"FicNombreBases", FicNombreBases::Initialiser, nullptr},
  };
}

}  // namespace zem
