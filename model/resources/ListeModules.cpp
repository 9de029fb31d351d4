#include "model/resources/ListeModules.h"

#include "model/resources/WinCivilite.h"
#include "model/resources/WinDuree.h"

namespace zem {

std::vector<Modules::TModule> ModulesRessources() {
  return {
      {"WinDuree", &WinDuree::Initialiser, nullptr},
      {"WinCivilite", &WinCivilite::Initialiser, &WinCivilite::Finaliser},
  };
}

}  // namespace zem
