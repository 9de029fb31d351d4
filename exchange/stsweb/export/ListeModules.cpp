#include "exchange/stsweb/export/ListeModules.h"

#include "exchange/stsweb/export/ExportSTSWeb.h"

namespace zem {

std::vector<Modules::TModule> ModulesExportSTSWeb() {
  return {{"ExportSTSWeb", &ExportSTSWeb::Initialiser, nullptr}};
}

}  // namespace zem
