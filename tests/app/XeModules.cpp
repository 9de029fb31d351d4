/*
 * Gathers the module lists of the program, its screens and its printouts into the one list the
 * tests run with, after making sure a Qt application object exists.
 */
#include "app/ApplicationQt.h"
#include "app/ListeModulesProgramme.h"
#include "exchange/gep/export/ecrans/ListeModulesEcrans.h"
#include "exchange/gep/import/ecrans/ListeModulesEcrans.h"
#include "exchange/gep/screens/ecrans/ListeModulesEcrans.h"
#include "exchange/objectmodel/sconet/ecrans/ListeModulesEcrans.h"
#include "exchange/stsweb/export/ecrans/ListeModulesEcrans.h"
#include "features/absences/ecrans/ListeModulesEcrans.h"
#include "print/meetings-absences/ListeModulesImpressionsAbsences.h"
#include "support/Principal.h"
#include "ui/resources/complexcourses/ListeModulesEcrans.h"
#include "ui/menu/ListeModulesEcrans.h"
#include "ui/resources/courses/ListeModulesEcrans.h"
#include "ui/resources/replacements/ecrans/ListeModulesPoles.h"

namespace zem::tests {

std::vector<Modules::TModule> ModulesDuTest() {
  // The program's own application object, so that the event loop is the
  // program's.
  if (!QCoreApplication::instance()) {
    // Qt refers to argc and argv for as long as the application object lives, so they are static
    // and outlast this call.
    static int argc = 1;
    // A writable array, since argv holds char* and a string literal does not convert to that.
    static char nom[] = "tests";
    static char* argv[] = {nom, nullptr};
    // Not deleted here: it stays the current instance, so a later call finds it and skips this
    // block.
    new TApplicationQt(argc, argv);
  }
  return Modules::Concatener({ModulesProgramme(), ModulesMenuEcrans(), ModulesFicheCoursEcrans(),
                              ModulesAbsencesEcrans(), ModulesImpressionsAbsences(), ModulesCoursComplexeEcrans(),
                              ModulesPolesEcrans(), ModulesCorrespondancesGEPEcrans(),
                              ModulesImportGEPEcrans(), ModulesExportGEPEcrans(), ModulesSconetEcrans(),
                              ModulesExportSTSWebEcrans()});
}

}  // namespace zem::tests
