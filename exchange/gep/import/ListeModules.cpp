#include "exchange/gep/import/ListeModules.h"

#include "exchange/gep/import/GEPdeDBF.h"

namespace zem {

std::vector<Modules::TModule> ModulesGEP() {
  return {
      {"GEPdeDBF", &GEPdeDBF::Initialiser, &GEPdeDBF::Finaliser},
  };
}

}  // namespace zem
