/*
 * Builds the core's start-up list, pairing VclDialogue and then Noyau with their start and end
 * routines.
 */
#include "framework/noyau/ListeModulesNoyau.h"

#include "framework/noyau/Noyau.h"
#include "framework/noyau/VclDialogue.h"

namespace zem {

std::vector<Modules::TModule> ModulesNoyau() {
  return {
      {"VclDialogue", VclDialogue::Initialiser, VclDialogue::Finaliser},
      {"Noyau", Noyau::Initialiser, Noyau::Finaliser},
  };
}

}  // namespace zem
