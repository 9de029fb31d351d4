#include "features/meetings/ListeModules.h"

#include "features/meetings/WinAffRencontre.h"
#include "features/meetings/WinAffSessionRencontre.h"
#include "features/meetings/WinRbRct.h"
#include "features/meetings/WinGenerationRencontre.h"

namespace zem {

std::vector<Modules::TModule> ModulesRencontres() {
  return {
      {"WinGenerationRencontre", WinGenerationRencontre::Initialiser, nullptr},
      {"WinAffSessionRencontre", WinAffSessionRencontre::Initialiser, nullptr},
      {"WinRbRct", WinRbRct::Initialiser, nullptr},
      {"WinAffRencontre", WinAffRencontre::Initialiser, nullptr},
  };
}

}  // namespace zem
