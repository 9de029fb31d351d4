#include "ui/controls/ListeModulesNoyau.h"

#include "ui/controls/VclDialogue.h"

namespace zem {

std::vector<Modules::TModule> ModulesNoyau() {
  return {
      {"VclDialogue", VclDialogue::Initialiser, VclDialogue::Finaliser},
  };
}

}  // namespace zem
