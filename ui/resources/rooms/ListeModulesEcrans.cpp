/*
 * Lists the three screen modules, each with its start and end functions. FicListeSalle comes
 * first, and the vector's order is the start order, so a new entry's position matters.
 */
#include "ui/resources/rooms/ListeModulesEcrans.h"

#include "ui/resources/rooms/FicAffEnListe.h"
#include "ui/resources/rooms/FicAffRechercheSalleLibre.h"
#include "ui/resources/rooms/FicListeSalle.h"

namespace zem {

std::vector<Modules::TModule> ModulesSallesEcrans() {
  return {
      {"FicListeSalle", FicListeSalle::Initialiser, FicListeSalle::Finaliser},
      {"FicAffRechercheSalleLibre", FicAffRechercheSalleLibre::Initialiser,
       FicAffRechercheSalleLibre::Finaliser},
      {"FicAffEnListe", FicAffEnListe::Initialiser, FicAffEnListe::Finaliser},
  };
}

}  // namespace zem
