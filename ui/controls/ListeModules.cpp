/*
 * Lists the single module of this group, which has no end procedure.
 */
#include "ui/controls/ListeModules.h"

#include "ui/controls/Saisies.h"

namespace zem {

std::vector<Modules::TModule> ModulesControles() {
  return {
      {"Saisies", Saisies::Initialiser, nullptr},
  };
}

}  // namespace zem
