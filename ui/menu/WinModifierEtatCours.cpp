#include "ui/menu/WinModifierEtatCours.h"

#include <string>

#include "app/noyau/WinAffichage.h"
#include "ui/courses/WinAffCoursModification.h"
#include "ui/courses/WinEtatCours.h"
#include "ui/menu/WinCommandesMenus.h"

namespace zem::WinModifierEtatCours {

namespace {

bool Interclasse(std::uint8_t action) {
  return action == ActiverInterclasse || action == DesactiverInterclasse;
}

}  // namespace

bool ModifierEtatCours(bool surSelection, std::uint8_t action, bool confirmer) {
  if (!Interclasse(action)) return WinEtatCours::ModifierEtatCours(surSelection, action, confirmer);
  // The interclass flag is one of the course list's changes: on the
  // modifiable weeks of each course, with its questions by period.
  return WinAffCoursModification::ModifierInterclasseCours(action == ActiverInterclasse,
                                                          surSelection) > 0;
}

void Initialiser() {}

void InstallerOperation() {
  // The Tag's lowest bit chooses the extracted courses, the rest the action.
  WinCommandesMenus::DefinirOperation("WinAffCours.ModifierEtatCours", [](std::int32_t tag) {
    if (WinAffichage::GroupeDeTravailCourant == 7) {
      WinCommandesMenus::ExecuterOperation("WinAffConseilDeClasse.ModifierEtatConseils", tag);
      return;
    }
    ModifierEtatCours((tag & 1) == 0, static_cast<std::uint8_t>(tag / 2), true);
  });
  // The changes of one property of the selected courses.
  namespace M = WinAffCoursModification;
  using WinCommandesMenus::DefinirOperation;
  DefinirOperation("WinAffCours.ModifierDuree", [](std::int32_t) { M::ModifierDureeCours(); });
  DefinirOperation("WinAffCours.ModifierLibelleSelection",
                   [](std::int32_t) { M::ModifierLibelleCours(); });
  DefinirOperation("WinAffCours.ModifierPonderation",
                   [](std::int32_t) { M::ModifierPonderationCours(); });
  DefinirOperation("WinAffCours.ModifierAlternance",
                   [](std::int32_t) { M::ModifierAlternanceCours(); });
  DefinirOperation("WinAffCours.ModifierDiscipline",
                   [](std::int32_t) { M::ModifierDisciplineCours(); });
  DefinirOperation("WinAffCours.ModifierSite", [](std::int32_t) { M::ModifierSiteCours(); });
  DefinirOperation("WinAffCours.ModifierModalite", [](std::int32_t) { M::ModifierModaliteCours(); });
  DefinirOperation("WinAffCours.ModifierPeriode", [](std::int32_t) { M::ChoisirFrequenceCours(); });
  DefinirOperation("WinAffCours.ModifierDomainesSelection",
                   [](std::int32_t) { M::ModifierPeriodesCours(); });
  DefinirOperation("WinAffCours.DupliquerSelection", [](std::int32_t) { M::DupliquerCours(); });
  DefinirOperation("WinAffCours.ModifierStatutExportTamrel",
                   [](std::int32_t) { M::ModifierStatutExportCours(false); });
  // The menu's delete over the course list deletes the selected courses.
  WinCommandesMenus::DefinirOperation("WinAffCours.SupprimerSelection",
                                      [](std::int32_t) { WinEtatCours::SupprimerCoursSelectionnes(); });
}

}  // namespace zem::WinModifierEtatCours
