#include "ui/groups/ListeModules.h"

#include "ui/groups/WinAffGroupe.h"
#include "ui/groups/WinAffPartieDeClasse.h"

namespace zem {

std::vector<Modules::TModule> ModulesGroupes() {
  return {
      {"WinAffPartieDeClasse", WinAffPartieDeClasse::Initialiser,
       WinAffPartieDeClasse::Finaliser},
      {"WinAffGroupe", WinAffGroupe::Initialiser, WinAffGroupe::Finaliser},
  };
}

}  // namespace zem
