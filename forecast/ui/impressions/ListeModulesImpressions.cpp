#include "forecast/ui/impressions/ListeModulesImpressions.h"

#include "forecast/ui/impressions/FicImpRepartitionEquipePedagogique.h"
#include "forecast/ui/impressions/WinImpRepartitionEquipePedagogique.h"

namespace zem {

std::vector<Modules::TModule> ModulesPrevisionImpressions() {
  return {{"WinImpRepartitionEquipePedagogique", &WinImpRepartitionEquipePedagogique::Initialiser,
           nullptr},
          {"FicImpRepartitionEquipePedagogique", &FicImpRepartitionEquipePedagogique::Initialiser,
           nullptr}};
}

}  // namespace zem
