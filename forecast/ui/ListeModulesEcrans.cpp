#include "forecast/ui/ListeModulesEcrans.h"

#include "forecast/ui/FicCommandesMEF.h"
#include "forecast/ui/FicDetailMEF.h"
#include "forecast/ui/FicEffectifStructureClassePrev.h"
#include "forecast/ui/FicElevesParStructure.h"
#include "forecast/ui/FicStructurePRV.h"
#include "forecast/ui/FicListeMEF.h"
#include "forecast/ui/WinAffStructurePrev.h"
#include "forecast/ui/WinDetailMEF.h"
#include "forecast/ui/WinPrevisionnel.h"

namespace zem {

std::vector<Modules::TModule> ModulesPrevisionEcrans() {
  return {
      {"WinPrevisionnel", WinPrevisionnel::Initialiser, WinPrevisionnel::Finaliser},
      {"WinDetailMEF", WinDetailMEF::Initialiser, WinDetailMEF::Finaliser},
      {"WinAffStructurePrev", WinAffStructurePrev::Initialiser, WinAffStructurePrev::Finaliser},
      {"FicListeMEF", FicListeMEF::Initialiser, FicListeMEF::Finaliser},
      {"FicCommandesMEF", FicCommandesMEF::Initialiser, FicCommandesMEF::Finaliser},
      {"FicDetailMEF", FicDetailMEF::Initialiser, nullptr},
      {"FicElevesParStructure", FicElevesParStructure::Initialiser, nullptr},
      {"FicEffectifStructureClassePrev", FicEffectifStructureClassePrev::Initialiser, nullptr},
      {"FicStructurePRV", FicStructurePRV::Initialiser, nullptr},
  };
}

}  // namespace zem
