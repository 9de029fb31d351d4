#include "model/relations/ListeModules.h"

#include "model/relations/WinReseau.h"

namespace zem {

std::vector<Modules::TModule> ModulesRelations() {
  return {
      {"WinReseau", &WinReseau::Initialiser, &WinReseau::Finaliser},
  };
}

}  // namespace zem
