/*
 * Gives the program's start-up list a single entry: the import dialog's initialising and
 * finalising functions.
 */
#include "exchange/objectmodel/sconet/ecrans/ListeModulesEcrans.h"

#include "exchange/objectmodel/sconet/ecrans/FicImportSconet.h"

namespace zem {

std::vector<Modules::TModule> ModulesSconetEcrans() {
  return {
      {"FicImportSconet", &FicImportSconet::Initialiser, &FicImportSconet::Finaliser},
  };
}

}  // namespace zem
