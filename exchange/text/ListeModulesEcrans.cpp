/*
 * Builds the start-up table of the text exchange screens, in the same form: a name, a starting
 * function, and a finishing function that is nullptr where a module has none.
 */
#include "exchange/text/ListeModulesEcrans.h"

#include "exchange/text/FicExpor.h"
#include "exchange/text/FicExportation.h"
#include "exchange/text/FicExportationAutoTamrel.h"
#include "exchange/text/FicImpor.h"

namespace zem {

std::vector<Modules::TModule> ModulesEchangeTexteEcrans() {
  return {{"FicImpor", &FicImpor::Initialiser, &FicImpor::Finaliser},
          {"FicExpor", &FicExpor::Initialiser, &FicExpor::Finaliser},
          {"FicExportation", &FicExportation::Initialiser, nullptr},
          {"FicExportationAutoTamrel", &FicExportationAutoTamrel::Initialiser, nullptr}};
}

}  // namespace zem
