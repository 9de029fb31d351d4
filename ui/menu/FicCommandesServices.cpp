/*
 * Registers the option switches and the language change, then brings the menu items into line with
 * the outcome. The switch itself runs even when the menu form does not exist; only the marking is
 * then skipped.
 */
#include "ui/menu/FicCommandesServices.h"

#include <QAction>

#include "ui/menu/FicMenus.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/menu/WinCommandesServices.h"

namespace zem::FicCommandesServices {

void Initialiser() {
  namespace S = WinCommandesServices;
  // The item's check mark shows the option: clicked twice, both come back.
  WinCommandesMenus::DefinirOperation("WinCommandesServices.InverserLettresTypesParDefaut",
                                      [](std::int32_t) {
                                        const bool modifiables = S::InverserLettresTypesParDefaut();
                                        TFicheMenus* menus = FicMenus::FicheMenus();
                                        // Either the form or the item may be missing, and both
                                        // cases end in a null action.
                                        if (QAction* a = menus ? menus->Element(
                                                                     "Lettrestypespardefautmodifiables")
                                                               : nullptr) {
                                          // Must come before the mark is set, as an action that is
                                          // not checkable shows none.
                                          a->setCheckable(true);
                                          a->setChecked(modifiables);
                                        }
                                      });
  // The checker's item keeps its mark as it is.
  WinCommandesMenus::DefinirOperation("WinCommandesServices.InverserVerificateurDeBase",
                                      [](std::int32_t) { S::InverserVerificateurDeBase(); });
  WinCommandesMenus::DefinirOperation("WinCommandesServices.ChangerLangue", [](std::int32_t langue) {
    // When the change is not made, the mark stays on the language already in use.
    if (!S::ChangerLangue(langue)) return;
    if (TFicheMenus* menus = FicMenus::FicheMenus()) menus->CocherLangueCourante();
  });
}

}  // namespace zem::FicCommandesServices
