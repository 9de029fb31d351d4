/*
 * Returns the table of the screen modules, each a name with its start function; FicAffClasseLibre
 * is the one that also has a closing function, Finaliser.
 */
#include "ui/resources/classes/ListeModulesEcrans.h"

#include "ui/resources/classes/FicAffClasseLibre.h"
#include "ui/resources/classes/FicAffEquipePedagogique.h"
#include "ui/resources/classes/FicListeClasse.h"

namespace zem {

std::vector<Modules::TModule> ModulesClassesEcrans() {
  return {
      {"FicListeClasse", FicListeClasse::Initialiser, nullptr},
      {"FicAffEquipePedagogique", FicAffEquipePedagogique::Initialiser, nullptr},
      {"FicAffClasseLibre", FicAffClasseLibre::Initialiser, FicAffClasseLibre::Finaliser},
  };
}

}  // namespace zem
