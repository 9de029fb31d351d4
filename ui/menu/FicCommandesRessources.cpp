#include "ui/menu/FicCommandesRessources.h"

#include "app/WinAffichage.h"
#include "ui/grids/contraintes/FicJoursGarantis.h"
#include "ui/grids/contraintes/WinTraceDispo.h"
#include "ui/menu/WinCommandesMenus.h"

namespace zem::FicCommandesRessources {

namespace {

// The window run on the current list's selection, then the list refreshed.
void OuvrirSurSelection(int (*fenetre)(const std::vector<WinJoursGarantis::TRessource>&)) {
  fenetre(WinTraceDispo::RessourcesSelectionnees(WinAffichage::GenreListeCourante()));
  WinAffichage::ActualiserAffichage(true, 1, 0, 0);
}

}  // namespace

void Initialiser() {
  WinCommandesMenus::DefinirOperation("FicMaxHeures.AffecterMaxHeures", [](std::int32_t) {
    OuvrirSurSelection(&FicJoursGarantis::AfficherMaxHeures);
  });
  WinCommandesMenus::DefinirOperation("FicJoursGarantis.GarantirJoursLibres", [](std::int32_t) {
    OuvrirSurSelection(&FicJoursGarantis::AfficherJoursGarantis);
  });
}

}  // namespace zem::FicCommandesRessources
