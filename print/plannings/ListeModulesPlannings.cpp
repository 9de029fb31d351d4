#include "print/plannings/ListeModulesPlannings.h"

#include "print/plannings/WinImpression.h"
#include "print/plannings/WinPrCPl.h"
#include "print/plannings/WinPrPla.h"
#include "print/plannings/WinPermanenceClasse.h"
#include "print/plannings/WinPermanenceEleve.h"

namespace zem {

std::vector<Modules::TModule> ModulesPlannings() {
  return {
      {"WinImpression", WinImpression::Initialiser, WinImpression::Finaliser},
      {"WinPrPla", WinPrPla::Initialiser, nullptr},
      {"WinPrCPl", WinPrCPl::Initialiser, nullptr},
      {"WinPermanenceClasse", WinPermanenceClasse::Initialiser, WinPermanenceClasse::Finaliser},
      {"WinPermanenceEleve", WinPermanenceEleve::Initialiser, WinPermanenceEleve::Finaliser},
  };
}

}  // namespace zem
