/*
 * Hands the framework the two GEP reading modules, each as a name, a start function and a stop
 * function.
 */
#include "exchange/gep/import/ListeModules.h"

#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/GEPdeDBF.h"

namespace zem {

std::vector<Modules::TModule> ModulesEchangeGEP() {
  return {
      {"GEPStruc", &GEPStruc::Initialiser, &GEPStruc::Finaliser},
      {"GEPdeDBF", &GEPdeDBF::Initialiser, &GEPdeDBF::Finaliser},
  };
}

}  // namespace zem
