#include "features/meetings/ListeModules.h"

#include "features/meetings/WinAffSessionRencontre.h"
#include "features/meetings/WinGenerationRencontre.h"

namespace zem {

std::vector<Modules::TModule> ModulesRencontres() {
  return {
      {"WinGenerationRencontre", WinGenerationRencontre::Initialiser, nullptr},
      {"WinAffSessionRencontre", WinAffSessionRencontre::Initialiser, nullptr},
  };
}

}  // namespace zem
