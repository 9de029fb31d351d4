/*
 * Pairs each module of the logic library with its start and stop functions, in starting order; a
 * null pointer marks a step the module does not have.
 */
#include "ui/ListeModules.h"

#include "ui/controls/MultiFichier.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclDialogue.h"

namespace zem {

std::vector<Modules::TModule> ModulesUi() {
  return {
      {"VclDialogue", VclDialogue::Initialiser, VclDialogue::Finaliser},
      {"Saisies", Saisies::Initialiser, nullptr},
      {"MultiFichier", nullptr, MultiFichier::Finaliser},
  };
}

}  // namespace zem
