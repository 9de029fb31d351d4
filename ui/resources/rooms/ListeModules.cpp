/*
 * Gives WinAffSalle as the only module, with nothing to run at the end.
 */
#include "ui/resources/rooms/ListeModules.h"

#include "ui/resources/rooms/WinAffSalle.h"

namespace zem {

std::vector<Modules::TModule> ModulesSalles() {
  return {
      {"WinAffSalle", WinAffSalle::Initialiser, nullptr},
  };
}

}  // namespace zem
