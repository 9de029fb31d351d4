/*
 * Lists the logic modules of the meetings with their start functions, as a block that
 * ModulesRencontresEcrans places ahead of the screens.
 */
#include "features/meetings/ListeModules.h"

#include "features/meetings/WinGrilleRencontre.h"
#include "features/meetings/WinRencontreNonPlace.h"
#include "features/meetings/WinPermutationGroupes.h"

#include "features/meetings/WinAffRencontre.h"
#include "features/meetings/WinAffSessionRencontre.h"
#include "features/meetings/WinRbRct.h"
#include "features/meetings/WinGenerationRencontre.h"

namespace zem {

// The order of the rows is the start order, so a new module goes after those it relies on. The
// last field is the closing function, nullptr when there is none to run.
std::vector<Modules::TModule> ModulesRencontres() {
  return {
      {"WinGenerationRencontre", WinGenerationRencontre::Initialiser, nullptr},
      {"WinAffSessionRencontre", WinAffSessionRencontre::Initialiser, nullptr},
      {"WinRbRct", WinRbRct::Initialiser, nullptr},
      {"WinAffRencontre", WinAffRencontre::Initialiser, nullptr},
      {"WinGrilleRencontre", WinGrilleRencontre::Initialiser, nullptr},
      {"WinRencontreNonPlace", WinRencontreNonPlace::Initialiser, nullptr},
      {"WinPermutationGroupes", WinPermutationGroupes::Initialiser, nullptr},
  };
}

}  // namespace zem
