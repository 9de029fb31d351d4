#include "print/plannings/ListeModulesPlannings.h"

#include "print/plannings/WinImpression.h"
#include "print/plannings/WinPrPla.h"

namespace zem {

std::vector<Modules::TModule> ModulesPlannings() {
  return {
      {"WinImpression", WinImpression::Initialiser, WinImpression::Finaliser},
      {"WinPrPla", WinPrPla::Initialiser, nullptr},
  };
}

}  // namespace zem
