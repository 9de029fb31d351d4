/*
 * Returns the table from which the modules of the skinned screens are started and stopped; nothing
 * is run here.
 */
#include "ui/skin/ListeModulesEcrans.h"

#include "ui/skin/FicConfirmerPBSalle.h"
#include "ui/skin/FicDateTimePicker.h"
#include "ui/skin/XeBoiteDeDialogue.h"
#include "ui/skin/XeEcranPatience.h"
#include "ui/skin/XePatience.h"
#include "ui/skin/XeReouvertureBases.h"
#include "ui/skin/XeSelec.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinTransfert.h"
#include "ui/skin/XebsSkinDateEdit.h"

namespace zem {

// An entry gives a name, a start function and a stop function, nullptr when the module has nothing
// to undo at the end. The position in the list is the start order, so a new module goes after
// those its start function relies on.
std::vector<Modules::TModule> ModulesHabillageEcrans() {
  return {
      {"XeSkinData", XeSkinData::Initialiser, LibererHabillages},
      {"XePatience", XePatience::Initialiser, nullptr},
      {"XeSkinTransfert", XeSkinTransfert::Initialiser, nullptr},
      {"XeBoiteDeDialogue", XeBoiteDeDialogue::Initialiser, nullptr},
      {"XeEcranPatience", XeEcranPatience::Initialiser, nullptr},
      {"XeReouvertureBases", XeReouvertureBases::Initialiser, XeReouvertureBases::Finaliser},
      {"FicConfirmerPBSalle", FicConfirmerPBSalle::Initialiser, nullptr},
      {"XebsSkinDateEdit", XebsSkinDateEdit::Initialiser, nullptr},
      {"FicDateTimePicker", FicDateTimePicker::Initialiser, FicDateTimePicker::Finaliser},
      {"XeSelec", XeSelec::Initialiser, nullptr},
  };
}

}  // namespace zem
