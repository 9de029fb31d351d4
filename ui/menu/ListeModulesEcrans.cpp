#include "ui/menu/ListeModulesEcrans.h"

#include "ui/menu/FicMenus.h"

namespace zem {

std::vector<Modules::TModule> ModulesMenuEcrans() {
  return {
      {"FicMenus", FicMenus::Initialiser, FicMenus::Finaliser},
  };
}

}  // namespace zem
