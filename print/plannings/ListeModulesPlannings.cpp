/*
 * Builds the list that gives the module framework each planning print's name, opening function
 * and, for the three that have one, closing function.
 */
#include "print/plannings/ListeModulesPlannings.h"

#include "print/plannings/ImpressionsClassesLibres.h"
#include "print/plannings/WinImpression.h"
#include "print/plannings/WinPrCPl.h"
#include "print/plannings/WinPrPla.h"
#include "print/plannings/WinPermanenceClasse.h"
#include "print/plannings/WinPermanenceEleve.h"
#include "print/plannings/WinPrSp1Permanences.h"
#include "print/plannings/WinPrSpe.h"

namespace zem {

// The name in an entry need not match its namespace: "WinPrSp1Permanences" starts through
// WinPrSp1::InitialiserPermanences. A null third member means there is nothing to close.
std::vector<Modules::TModule> ModulesPlannings() {
  return {
      {"WinImpression", WinImpression::Initialiser, WinImpression::Finaliser},
      {"WinPrPla", WinPrPla::Initialiser, nullptr},
      {"WinPrCPl", WinPrCPl::Initialiser, nullptr},
      {"WinPermanenceClasse", WinPermanenceClasse::Initialiser, WinPermanenceClasse::Finaliser},
      {"WinPermanenceEleve", WinPermanenceEleve::Initialiser, WinPermanenceEleve::Finaliser},
      {"ImpressionsClassesLibres", ImpressionsClassesLibres::Initialiser, nullptr},
      {"WinPrSp1Permanences", WinPrSp1::InitialiserPermanences, nullptr},
      {"WinPrSpe", WinPrSpe::Initialiser, nullptr},
  };
}

}  // namespace zem
