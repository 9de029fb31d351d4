/*
 * Supplies the one module entry that starts the site chooser, with no shutdown function.
 */
#include "ui/resources/rooms/selection/ListeModulesSelection.h"

#include "ui/resources/rooms/selection/FicChoixSiteSalle.h"

namespace zem {

std::vector<Modules::TModule> ModulesSallesSelection() {
  return {{"FicChoixSiteSalle", FicChoixSiteSalle::Initialiser, nullptr}};
}

}  // namespace zem
