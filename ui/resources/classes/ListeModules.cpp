/*
 * Returns the table of the logic modules with their start functions; neither has a closing
 * function, hence the null entries.
 */
#include "ui/resources/classes/ListeModules.h"

#include "ui/resources/classes/WinAffClasse.h"
#include "ui/resources/classes/WinAffEquipePedagogique.h"

namespace zem {

std::vector<Modules::TModule> ModulesClasses() {
  return {
      {"WinAffClasse", WinAffClasse::Initialiser, nullptr},
      {"WinAffEquipePedagogique", WinAffEquipePedagogique::Initialiser, nullptr},
  };
}

}  // namespace zem
