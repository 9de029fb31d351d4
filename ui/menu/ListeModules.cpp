#include "ui/menu/ListeModules.h"

#include "ui/menu/WinMenus.h"

namespace zem {

std::vector<Modules::TModule> ModulesMenu() {
  return {
      {"WinMenus", WinMenus::Initialiser, nullptr},
  };
}

}  // namespace zem
