/*
 * Lists the application modules with their start and end functions, as one block that
 * ModulesProgramme joins to the others; WinHabillage has a null end function, having none to run.
 */
#include "app/ListeModulesApp.h"

#include "app/WinAffichage.h"
#include "app/WinApplicationZem.h"
#include "app/WinArborescenceZEM.h"
#include "app/WinHabillage.h"

namespace zem {

std::vector<Modules::TModule> ModulesApp() {
  return {
      {"WinAffichage", WinAffichage::Initialiser, WinAffichage::Finaliser},
      {"WinArborescenceZEM", WinArborescenceZEM::Initialiser, WinArborescenceZEM::Finaliser},
      {"WinHabillage", WinHabillage::Initialiser, nullptr},
      {"WinApplicationZem", WinApplicationZem::Initialiser, WinApplicationZem::Finaliser},
  };
}

}  // namespace zem
