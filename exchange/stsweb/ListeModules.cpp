#include "exchange/stsweb/ListeModules.h"

#include "exchange/stsweb/ImportExport.h"
#include "exchange/stsweb/XMLReader.h"

namespace zem {

std::vector<Modules::TModule> ModulesSTSWeb() {
  return {
      {"ImportExport", &ImportExport::Initialiser, nullptr},
      {"XMLReader", &XMLReader::Initialiser, nullptr},
  };
}

}  // namespace zem
