/*
 * Supplies the screen modules of this export as a list of two entries, each pairing a name with
 * the functions that initialise and finalise it.
 */
#include "exchange/stsweb/export/ecrans/ListeModulesEcrans.h"

#include "exchange/stsweb/export/ecrans/FicExportSTSWeb.h"
#include "exchange/stsweb/export/ecrans/FicSTSWEBAssistantExport.h"

namespace zem {

std::vector<Modules::TModule> ModulesExportSTSWebEcrans() {
  return {
      {"FicExportSTSWeb", &FicExportSTSWeb::Initialiser, &FicExportSTSWeb::Finaliser},
      {"FicSTSWEBAssistantExport", &FicSTSWEBAssistantExport::Initialiser, &FicSTSWEBAssistantExport::Finaliser},
  };
}

}  // namespace zem
