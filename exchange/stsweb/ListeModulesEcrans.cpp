/*
 * Lists the screen modules of the exchange, with an end function beside the start function of
 * both, and runs neither of them itself.
 */
#include "exchange/stsweb/ListeModulesEcrans.h"

#include "exchange/stsweb/FicRapportSTSWEB.h"
#include "exchange/stsweb/FrameChoixImportSTSWEB.h"

namespace zem {

std::vector<Modules::TModule> ModulesSTSWebEcrans() {
  return {
      {"FrameChoixImportSTSWEB", &FrameChoixImportSTSWEB::Initialiser,
       &FrameChoixImportSTSWEB::Finaliser},
      {"FicRapportSTSWEB", &FicRapportSTSWEB::Initialiser, &FicRapportSTSWEB::Finaliser},
  };
}

}  // namespace zem
