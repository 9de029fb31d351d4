#include "model/ListeModules.h"

#include "model/relations/WinMultiBases.h"

namespace zem {

std::vector<Modules::TModule> ModulesModel() {
  return {
      {"WinMultiBases", &WinMultiBases::Initialiser, &WinMultiBases::Finaliser},
  };
}

}  // namespace zem
