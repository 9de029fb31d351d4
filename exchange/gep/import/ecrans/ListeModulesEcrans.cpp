/*
 * Gives the module starter the start and stop functions of the class correspondence window first,
 * then those of the GEP import window.
 */
#include "exchange/gep/import/ecrans/ListeModulesEcrans.h"

#include "exchange/gep/import/ecrans/FicBaseGEP1.h"
#include "exchange/gep/import/ecrans/FicCorrespondanceClasse.h"

namespace zem {

std::vector<Modules::TModule> ModulesImportGEPEcrans() {
  return {
      {"FicCorrespondanceClasse", &FicCorrespondanceClasse::Initialiser,
       &FicCorrespondanceClasse::Finaliser},
      {"FicBaseGEP1", &FicBaseGEP1::Initialiser, &FicBaseGEP1::Finaliser},
  };
}

}  // namespace zem
