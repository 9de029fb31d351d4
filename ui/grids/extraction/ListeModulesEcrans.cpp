/*
 * Puts the logic's modules before the three screen modules. The order matters: WinExtra's start
 * empties its Services, which would wipe the hooks FicExtraEcrans installs there if it had started
 * earlier.
 */
#include "ui/grids/extraction/ListeModulesEcrans.h"

#include "ui/grids/extraction/FicExtCours.h"
#include "ui/grids/extraction/FicExtRessource.h"
#include "ui/grids/extraction/FicExtraEcrans.h"
#include "ui/grids/extraction/ListeModules.h"

namespace zem {

std::vector<Modules::TModule> ModulesExtractionEcrans() {
  return Modules::Concatener(
      {ModulesExtraction(),
       {
           {"FicExtraEcrans", FicExtraEcrans::Initialiser, FicExtraEcrans::Finaliser},
           {"FicExtRessource", FicExtRessource::Initialiser, FicExtRessource::Finaliser},
           {"FicExtCours", FicExtCours::Initialiser, FicExtCours::Finaliser},
       }});
}

}  // namespace zem
