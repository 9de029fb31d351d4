#include "forecast/ui/ListeModulesEcrans.h"

#include "forecast/ui/WinDetailMEF.h"
#include "forecast/ui/WinPrevisionnel.h"

namespace zem {

std::vector<Modules::TModule> ModulesPrevisionEcrans() {
  return {
      {"WinPrevisionnel", WinPrevisionnel::Initialiser, WinPrevisionnel::Finaliser},
      {"WinDetailMEF", WinDetailMEF::Initialiser, WinDetailMEF::Finaliser},
  };
}

}  // namespace zem
