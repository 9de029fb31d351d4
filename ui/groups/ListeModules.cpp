#include "ui/groups/ListeModules.h"

#include "ui/groups/WinAffPartieDeClasse.h"

namespace zem {

std::vector<Modules::TModule> ModulesGroupes() {
  return {
      {"WinAffPartieDeClasse", WinAffPartieDeClasse::Initialiser,
       WinAffPartieDeClasse::Finaliser},
  };
}

}  // namespace zem
