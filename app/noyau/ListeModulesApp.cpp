/*
 * Builds the start-up table of the application folder's logic library: each entry pairs a module's
 * name with its start and end functions, and WinHabillage gives a null end function.
 */
#include "app/noyau/ListeModulesApp.h"

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "app/noyau/WinHabillage.h"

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
