#include "ui/skin/ListeModulesEcrans.h"

#include "ui/skin/XePatience.h"
#include "ui/skin/XeSkinData.h"

namespace zem {

std::vector<Modules::TModule> ModulesHabillageEcrans() {
  return {
      {"XeSkinData", nullptr, LibererHabillages},
      {"XePatience", XePatience::Initialiser, nullptr},
  };
}

}  // namespace zem
