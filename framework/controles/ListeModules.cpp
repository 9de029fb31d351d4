/*
 * Builds a one-entry start-up list: Saisies, with no end routine.
 */
#include "framework/controles/ListeModules.h"

#include "framework/controles/Saisies.h"

namespace zem {

std::vector<Modules::TModule> ModulesControles() {
  return {
      {"Saisies", Saisies::Initialiser, nullptr},
  };
}

}  // namespace zem
