/*
 * Lists VclDialogue and then Noyau as modules, each with its initialising and its finalising
 * function.
 */
#include "ui/controls/noyau/ListeModulesNoyau.h"

#include "ui/controls/noyau/Noyau.h"
#include "ui/controls/noyau/VclDialogue.h"

namespace zem {

std::vector<Modules::TModule> ModulesNoyau() {
  return {
      {"VclDialogue", VclDialogue::Initialiser, VclDialogue::Finaliser},
      {"Noyau", Noyau::Initialiser, Noyau::Finaliser},
  };
}

}  // namespace zem
