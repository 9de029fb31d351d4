/*
 * Hands over the GEP export module with its start and stop functions.
 */
#include "exchange/gep/export/ListeModules.h"

#include "exchange/gep/export/DBFDeVIZ.h"

namespace zem {

std::vector<Modules::TModule> ModulesExportGEP() {
  return {
      {"DBFDeVIZ", &DBFDeVIZ::Initialiser, &DBFDeVIZ::Finaliser},
  };
}

}  // namespace zem
