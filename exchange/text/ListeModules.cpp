/*
 * Builds the start-up table of the text exchange modules; each row gives a name, a starting
 * function and a finishing function, or nullptr for a module that has nothing to undo.
 */
#include "exchange/text/ListeModules.h"

#include "exchange/text/ExportCharlemagne.h"
#include "exchange/text/VclImportExport.h"
#include "exchange/text/WinExpor.h"
#include "exchange/text/WinExportation.h"
#include "exchange/text/WinImpor.h"
#include "exchange/text/WinImportExport.h"
#include "exchange/text/Zem2DBase.h"

namespace zem {

std::vector<Modules::TModule> ModulesEchangeTexte() {
  // The "WinExporCharlemagne" row takes its starting function from the WinExpor namespace, as the
  // row "WinExpor" does, and comes after it.
  return {
      {"WinImportExport", &WinImportExport::Initialiser, &WinImportExport::Finaliser},
      {"VclImportExport", &VclImportExport::Initialiser, &VclImportExport::Finaliser},
      {"WinImpor", &WinImpor::Initialiser, &WinImpor::Finaliser},
      {"WinExpor", &WinExpor::Initialiser, &WinExpor::Finaliser},
      {"Zem2DBase", &Zem2DBase::Initialiser, nullptr},
      {"WinExporCharlemagne", &WinExpor::InitialiserCharlemagne, nullptr},
      {"WinExportation", &WinExportation::Initialiser, nullptr},
  };
}

}  // namespace zem
