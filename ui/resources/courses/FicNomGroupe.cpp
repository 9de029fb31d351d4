/*
 * Joins the naming and merging of groups in WinGroup to the windows that ask the user. The
 * commands registered here do no work themselves: they call WinGroup, which comes back through the
 * service pointers set by Initialiser.
 */
#include "ui/resources/courses/FicNomGroupe.h"

#include <QApplication>

#include "ui/lists/FicCnfrm.h"
#include "ui/lists/FicSsGrp.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/courses/WinGroup.h"

namespace zem::FicNomGroupe {

bool SaisirNomGroupe(std::string& nom) {
  // Copied first, since nom is both the starting text and the result.
  const std::string defaut = nom;
  FicSsGrp::SaisirNomGroupe(defaut, nom);
  // An empty name therefore counts as a cancel.
  return !nom.empty();
}

void Initialiser() {
  WinGroup::Services.SaisirNomGroupe = &SaisirNomGroupe;
  WinGroup::Services.Bip = [] { QApplication::beep(); };
  // The group kept replaces the other, the user choosing which.
  WinGroup::Services.ConfirmerDeuxGroupes = [](std::uint32_t& garde, std::uint32_t& fusionne) {
    return FicCnfrm::ConfirmerRemplacement(1, garde, fusionne);
  };
  WinCommandesMenus::DefinirOperation("WinGroup.NommerGroupe",
                                      [](std::int32_t) { WinGroup::NommerRegroupement(); });
  WinCommandesMenus::DefinirOperation("WinGroup.ModifierNomGroupe",
                                      [](std::int32_t) { WinGroup::ModifierNomGroupe(); });
}

}  // namespace zem::FicNomGroupe
