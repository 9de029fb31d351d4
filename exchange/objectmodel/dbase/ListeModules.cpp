/*
 * Pairs the dBase unit's start and stop routines under one module name.
 */
#include "exchange/objectmodel/dbase/ListeModules.h"

#include "exchange/objectmodel/dbase/DBase.h"

namespace zem {

std::vector<Modules::TModule> ModulesDBase() {
  return {
      {"DBase", &DBase::Initialiser, &DBase::Finaliser},
  };
}

}  // namespace zem
