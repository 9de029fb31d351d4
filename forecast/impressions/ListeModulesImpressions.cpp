/*
 * Gathers the forecast's print modules into one list, each entry pairing a name with the address
 * of that module's Initialiser. Nothing is initialised here: the caller receives the list and
 * decides when to run the functions.
 */
#include "forecast/impressions/ListeModulesImpressions.h"

#include "forecast/impressions/FicImpCoutStructurePRV.h"
#include "forecast/impressions/FicImpPreparationServiceClasse.h"
#include "forecast/impressions/FicImpRepartitionClassePrev.h"
#include "forecast/impressions/FicImpRepartitionEquipePedagogique.h"
#include "forecast/impressions/FicImpStructureClassesPRVServices.h"
#include "forecast/impressions/FicImpStructureMEFServices.h"
#include "forecast/impressions/FicImpStructureTRMDListe.h"
#include "forecast/impressions/FicImpStructurePRV.h"
#include "forecast/impressions/WinImpCoutStructurePRV.h"
#include "forecast/impressions/WinImpPreparationServiceClasse.h"
#include "forecast/impressions/WinImpRepartitionClassePrev.h"
#include "forecast/impressions/WinImpRepartitionEquipePedagogique.h"
#include "forecast/impressions/WinImpStructureClassesPRVServices.h"
#include "forecast/impressions/WinImpStructureMEFServices.h"
#include "forecast/impressions/WinImpStructureTRMDListe.h"
#include "forecast/impressions/WinImpStructurePRV.h"

namespace zem {

// Builds a new vector at each call and returns it by value, so a caller may change its copy
// freely. A print added to the forecast needs its headers included above and its entries here,
// otherwise its Initialiser is not reached through this list.
std::vector<Modules::TModule> ModulesPrevisionImpressions() {
  // The entries go in pairs, the WinImp module that builds the lines ahead of the FicImp module
  // that shows and prints them. A pair stays whole even when one side has nothing to do: the
  // Initialiser of WinImpCoutStructurePRV is empty. The third field is null throughout.
  return {{"WinImpStructurePRV", &WinImpStructurePRV::Initialiser, nullptr},
          {"FicImpStructurePRV", &FicImpStructurePRV::Initialiser, nullptr},
          {"WinImpStructureMEFServices", &WinImpStructureMEFServices::Initialiser, nullptr},
          {"FicImpStructureMEFServices", &FicImpStructureMEFServices::Initialiser, nullptr},
          {"WinImpStructureClassesPRVServices", &WinImpStructureClassesPRVServices::Initialiser, nullptr},
          {"FicImpStructureClassesPRVServices", &FicImpStructureClassesPRVServices::Initialiser, nullptr},
          {"WinImpRepartitionClassePrev", &WinImpRepartitionClassePrev::Initialiser, nullptr},
          {"FicImpRepartitionClassePrev", &FicImpRepartitionClassePrev::Initialiser, nullptr},
          {"WinImpCoutStructurePRV", &WinImpCoutStructurePRV::Initialiser, nullptr},
          {"FicImpCoutStructurePRV", &FicImpCoutStructurePRV::Initialiser, nullptr},
          {"WinImpStructureTRMDListe", &WinImpStructureTRMDListe::Initialiser, nullptr},
          {"FicImpStructureTRMDListe", &FicImpStructureTRMDListe::Initialiser, nullptr},
          {"WinImpPreparationServiceClasse", &WinImpPreparationServiceClasse::Initialiser, nullptr},
          {"FicImpPreparationServiceClasse", &FicImpPreparationServiceClasse::Initialiser, nullptr},
          {"WinImpRepartitionEquipePedagogique", &WinImpRepartitionEquipePedagogique::Initialiser,
           nullptr},
          {"FicImpRepartitionEquipePedagogique", &FicImpRepartitionEquipePedagogique::Initialiser,
           nullptr}};
}

}  // namespace zem
