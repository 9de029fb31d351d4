/*
 * Lists the start functions of the three export modules in a fixed order, with no closing
 * function, for the program to run with its other modules.
 */
#include "exchange/stsweb/export/ListeModules.h"

#include "exchange/stsweb/export/ExportSTSWeb.h"
#include "exchange/stsweb/export/ExportServices.h"
#include "exchange/stsweb/export/ExportStructures.h"

namespace zem {

std::vector<Modules::TModule> ModulesExportSTSWeb() {
  return {{"ExportSTSWeb", &ExportSTSWeb::Initialiser, nullptr},
          {"ExportServices", &ExportServices::Initialiser, nullptr},
          {"ExportStructures", &ExportStructures::Initialiser, nullptr}};
}

}  // namespace zem
