// The program's entry point.

#include "app/ListeModulesProgramme.h"
#include "framework/Modules.h"

int main(int /*argc*/, char** /*argv*/) {
  zem::Modules::Initialiser(zem::ModulesProgramme());
  zem::Modules::Finaliser();
  return 0;
}
