// The program's entry point: the whole program over every module.

#include "app/ListeModulesProgramme.h"
#include "app/Zem32Principal.h"
#include "exchange/gep/export/ecrans/ListeModulesEcrans.h"
#include "exchange/gep/import/ecrans/ListeModulesEcrans.h"
#include "exchange/gep/screens/ecrans/ListeModulesEcrans.h"
#include "exchange/objectmodel/sconet/ecrans/ListeModulesEcrans.h"
#include "exchange/stsweb/export/ecrans/ListeModulesEcrans.h"
#include "features/absences/ecrans/ListeModulesEcrans.h"
#include "features/councils/selection/ListeModulesSelection.h"
#include "print/meetings-absences/ListeModulesImpressionsAbsences.h"
#include "ui/menu/ListeModulesEcrans.h"
#include "ui/resources/complexcourses/ListeModulesEcrans.h"
#include "ui/resources/courses/ListeModulesEcrans.h"
#include "ui/resources/replacements/ecrans/ListeModulesPoles.h"
#include "ui/resources/rooms/selection/ListeModulesSelection.h"

#ifdef ZEM_FUITES_SYSTEME
// A program built with the sanitizers runs as users run it, without the test
// scripts' settings: the leaks of the system's libraries that it cannot free
// (scripts/lsan-suppressions.txt) are left out of the leak report, so that
// only its own leaks make it end with an error.
extern "C" const char* __lsan_default_suppressions() { return ZEM_FUITES_SYSTEME; }
#endif

int main(int argc, char** argv) {
  return zem::Zem32::ProgrammePrincipal(
      argc, argv, zem::Modules::Concatener(
                      {zem::ModulesProgramme(), zem::ModulesMenuEcrans(), zem::ModulesFicheCoursEcrans(),
                       zem::ModulesAbsencesEcrans(), zem::ModulesImpressionsAbsences(),
                       zem::ModulesCoursComplexeEcrans(),
                       zem::ModulesPolesEcrans(), zem::ModulesSallesSelection(),
                       zem::ModulesConseilsSelection(), zem::ModulesCorrespondancesGEPEcrans(),
                       zem::ModulesImportGEPEcrans(), zem::ModulesExportGEPEcrans(), zem::ModulesSconetEcrans(),
                       zem::ModulesExportSTSWebEcrans()}));
}
