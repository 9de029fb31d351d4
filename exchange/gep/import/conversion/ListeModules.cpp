/*
 * Builds the start list of the two conversion modules, ZemDeGEP ahead of WinCorrespondanceClasse,
 * each with its start and stop functions.
 */
#include "exchange/gep/import/conversion/ListeModules.h"

#include "exchange/gep/import/conversion/WinCorrespondanceClasse.h"
#include "exchange/gep/import/conversion/ZemDeGEP.h"

namespace zem {

std::vector<Modules::TModule> ModulesConversionGEP() {
  return {
      {"ZemDeGEP", &ZemDeGEP::Initialiser, &ZemDeGEP::Finaliser},
      {"WinCorrespondanceClasse", &WinCorrespondanceClasse::Initialiser,
       &WinCorrespondanceClasse::Finaliser},
  };
}

}  // namespace zem
