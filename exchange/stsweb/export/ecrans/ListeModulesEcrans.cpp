#include "exchange/stsweb/export/ecrans/ListeModulesEcrans.h"

#include "exchange/stsweb/export/ecrans/FicExportSTSWeb.h"

namespace zem {

std::vector<Modules::TModule> ModulesExportSTSWebEcrans() {
  return {
      {"FicExportSTSWeb", &FicExportSTSWeb::Initialiser, &FicExportSTSWeb::Finaliser},
  };
}

}  // namespace zem
