#include "exchange/gep/import/ListeModules.h"

#include "exchange/gep/import/GEPStruc.h"

namespace zem {

std::vector<Modules::TModule> ModulesEchangeGEP() {
  return {
      {"GEPStruc", &GEPStruc::Initialiser, &GEPStruc::Finaliser},
  };
}

}  // namespace zem
