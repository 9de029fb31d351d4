#include "app/PagesParametresZEM.h"

#include "calendar/FicParametrePreferencesPlacement.h"
#include "solver/placement/windows/PanneauPreferencesPlacement.h"

namespace zem::PagesParametresZEM {

void Initialiser() {
  FicParametrePreferencesPlacement::Services.CreerPanneauPreferences =
      &PanneauPreferencesPlacement::Creer;
}

void Finaliser() { FicParametrePreferencesPlacement::Services.CreerPanneauPreferences = nullptr; }

}  // namespace zem::PagesParametresZEM
