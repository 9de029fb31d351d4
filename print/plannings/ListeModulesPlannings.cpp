#include "print/plannings/ListeModulesPlannings.h"

#include "print/plannings/WinImpression.h"

namespace zem {

std::vector<Modules::TModule> ModulesPlannings() {
  return {
      {"WinImpression", WinImpression::Initialiser, WinImpression::Finaliser},
  };
}

}  // namespace zem
