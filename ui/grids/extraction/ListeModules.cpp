/*
 * Gives the start and stop pair of WinExtra as a one-entry module list.
 */
#include "ui/grids/extraction/ListeModules.h"

#include "ui/grids/extraction/WinExtra.h"

namespace zem {

std::vector<Modules::TModule> ModulesExtraction() {
  return {
      {"WinExtra", WinExtra::Initialiser, WinExtra::Finaliser},
  };
}

}  // namespace zem
