/*
 * Returns the one-entry list that pairs FicEtGep with its start and stop functions.
 */
#include "exchange/gep/export/ecrans/ListeModulesEcrans.h"

#include "exchange/gep/export/ecrans/FicEtGep.h"

namespace zem {

std::vector<Modules::TModule> ModulesExportGEPEcrans() {
  return {
      {"FicEtGep", &FicEtGep::Initialiser, &FicEtGep::Finaliser},
  };
}

}  // namespace zem
