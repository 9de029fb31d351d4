#include "ui/menu/FicMenusOperations.h"

#include <QAction>

#include "solver/placement/poids/FicPoidsMa.h"
#include "solver/placement/windows/FicCrsNP.h"
#include "store/FicModeConsult.h"
#include "ui/grids/WinGrillEvaluation.h"
#include "ui/grids/planning/FicAffPlanning.h"
#include "ui/grids/WinGrill.h"
#include "ui/menu/FicMenus.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/menu/WinModifierEtatCours.h"

namespace zem::FicMenusOperations {

void Initialiser() {
  WinCommandesMenus::DefinirOperation("FicModeConsult.EditerModesConsultation",
                                      [](std::int32_t) { FicModeConsult::AfficherModesConsultation(); });
  WinCommandesMenus::DefinirOperation("FicPoidsMa.AfficherChoix", [](std::int32_t) {
    if (FicPoidsMa::FichePoidsMatieres) FicPoidsMa::FichePoidsMatieres->AfficherChoix();
  });
  WinCommandesMenus::DefinirOperation("FicPoidsMa.ToutSelectionnerPoidsMatieres", [](std::int32_t) {
    if (FicPoidsMa::FichePoidsMatieres) FicPoidsMa::FichePoidsMatieres->SelectionnerToutesClasses();
  });
  WinCommandesMenus::DefinirOperation("WinGrill.PlacerEtAmenager",
                                      [](std::int32_t) { WinGrill::PlacerEtAmenager(); });
  WinModifierEtatCours::InstallerOperation();
  // The grid's double click asks for the precision by teacher: its menu item
  // is triggered again at the next idle step.
  WinGrill::Services.DifferePreciserParProfesseur = [] {
    TFicheMenus* menus = FicMenus::FicheMenus();
    QAction* item = menus ? menus->Element("CmdpreciserParProfesseur") : nullptr;
    if (!item) return;
    TEvenementNotify e;
    e.Objet = item;
    e.Code[0] = 1;
    e.Appel = [item](QObject*) { item->trigger(); };
    FicMenus::CommandeDifferee = e;
    FicMenus::EmetteurCommandeDifferee = item;
  };
  // The planning cannot see the calculation's windows, which sit above it.
  FicAffPlanning::Services.AfficherCoursNonPlaces = &FicCrsNP::AfficherModal;
}

}  // namespace zem::FicMenusOperations
