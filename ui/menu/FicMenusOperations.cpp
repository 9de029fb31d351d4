#include "ui/menu/FicMenusOperations.h"

#include "solver/placement/poids/FicPoidsMa.h"
#include "solver/placement/windows/FicCrsNP.h"
#include "store/FicModeConsult.h"
#include "ui/grids/WinGrillEvaluation.h"
#include "ui/grids/planning/FicAffPlanning.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/menu/WinModifierEtatCours.h"

namespace zem::FicMenusOperations {

void Initialiser() {
  WinCommandesMenus::DefinirOperation("FicModeConsult.EditerModesConsultation",
                                      [](std::int32_t) { FicModeConsult::AfficherModesConsultation(); });
  WinCommandesMenus::DefinirOperation("FicPoidsMa.AfficherChoix", [](std::int32_t) {
    if (FicPoidsMa::FichePoidsMatieres) FicPoidsMa::FichePoidsMatieres->AfficherChoix();
  });
  WinCommandesMenus::DefinirOperation("WinGrill.PlacerEtAmenager",
                                      [](std::int32_t) { WinGrill::PlacerEtAmenager(); });
  WinModifierEtatCours::InstallerOperation();
  // The planning cannot see the calculation's windows, which sit above it.
  FicAffPlanning::Services.AfficherCoursNonPlaces = &FicCrsNP::AfficherModal;
}

}  // namespace zem::FicMenusOperations
