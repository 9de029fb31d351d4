#include "forecast/impressions/ListeModulesImpressions.h"

#include "forecast/impressions/FicImpStructurePRV.h"
#include "forecast/impressions/WinImpStructurePRV.h"

namespace zem {

std::vector<Modules::TModule> ModulesPrevisionImpressions() {
  return {{"WinImpStructurePRV", &WinImpStructurePRV::Initialiser, nullptr},
          {"FicImpStructurePRV", &FicImpStructurePRV::Initialiser, nullptr}};
}

}  // namespace zem
