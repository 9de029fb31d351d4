#include "ui/menu/FicMenusOperations.h"

#include "store/FicModeConsult.h"
#include "ui/menu/WinCommandesMenus.h"

namespace zem::FicMenusOperations {

void Initialiser() {
  WinCommandesMenus::DefinirOperation("FicModeConsult.EditerModesConsultation",
                                      [](std::int32_t) { FicModeConsult::AfficherModesConsultation(); });
}

}  // namespace zem::FicMenusOperations
