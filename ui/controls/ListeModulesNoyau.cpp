/*
 * Pairs the start and end procedures of two modules, VclDialogue being listed before Noyau.
 */
#include "ui/controls/ListeModulesNoyau.h"

#include "ui/controls/Noyau.h"
#include "ui/controls/VclDialogue.h"

namespace zem {

std::vector<Modules::TModule> ModulesNoyau() {
  return {
      {"VclDialogue", VclDialogue::Initialiser, VclDialogue::Finaliser},
      {"Noyau", Noyau::Initialiser, Noyau::Finaliser},
  };
}

}  // namespace zem
