/*
 * Lists the one module of this group with the functions that start and end it.
 */
#include "features/councils/selection/ListeModulesSelection.h"

#include "features/councils/selection/FicExtraConseils.h"

namespace zem {

std::vector<Modules::TModule> ModulesConseilsSelection() {
  return {{"FicExtraConseils", FicExtraConseils::Initialiser, FicExtraConseils::Finaliser}};
}

}  // namespace zem
