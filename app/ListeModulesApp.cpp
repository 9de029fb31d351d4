#include "app/ListeModulesApp.h"

#include "app/WinApplicationZem.h"

namespace zem {

std::vector<Modules::TModule> ModulesApp() {
  return {
      {"WinApplicationZem", WinApplicationZem::Initialiser, nullptr},
  };
}

}  // namespace zem
