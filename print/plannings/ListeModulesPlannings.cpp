#include "print/plannings/ListeModulesPlannings.h"

#include "print/plannings/WinImpression.h"
#include "print/plannings/WinPermanenceClasse.h"

namespace zem {

std::vector<Modules::TModule> ModulesPlannings() {
  return {
      {"WinImpression", WinImpression::Initialiser, WinImpression::Finaliser},
      {"WinPermanenceClasse", WinPermanenceClasse::Initialiser, WinPermanenceClasse::Finaliser},
  };
}

}  // namespace zem
