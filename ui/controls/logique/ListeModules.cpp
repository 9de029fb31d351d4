/*
 * Lists Saisies as the one module here, with an initialiser but no finaliser.
 */
#include "ui/controls/logique/ListeModules.h"

#include "ui/controls/logique/Saisies.h"

namespace zem {

std::vector<Modules::TModule> ModulesControles() {
  return {
      {"Saisies", Saisies::Initialiser, nullptr},
  };
}

}  // namespace zem
