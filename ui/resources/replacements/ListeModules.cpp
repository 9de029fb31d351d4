/*
 * Lists the single logic module, which has a start function but no stop function.
 */
#include "ui/resources/replacements/ListeModules.h"

#include "ui/resources/replacements/WinAffRemplacement.h"

namespace zem {

std::vector<Modules::TModule> ModulesRemplacements() {
  return {
      {"WinAffRemplacement", WinAffRemplacement::Initialiser, nullptr},
  };
}

}  // namespace zem
