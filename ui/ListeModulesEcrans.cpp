/*
 * Does for the screens library what ModulesUi does for the logic one: a row gives a module's start
 * and stop functions, null where there is none, and the order of rows is the starting order.
 */
#include "ui/ListeModules.h"

#include "ui/controls/VclDialogueFenetre.h"
#include "ui/controls/VclFanto.h"
#include "ui/controls/XeFrame.h"
#include "ui/skin/XePatience.h"
#include "ui/skin/XeSkinData.h"

namespace zem {

std::vector<Modules::TModule> ModulesUiEcrans() {
  return {
      {"VclDialogueFenetre", VclDialogue::InitialiserEcrans, VclDialogue::FinaliserEcrans},
      {"XeFrame", XeFrame::Initialiser, nullptr},
      {"VclFanto", nullptr, VclFanto::DetruireFantome},
      {"XeSkinData", nullptr, LibererHabillages},
      {"XePatience", XePatience::Initialiser, nullptr},
  };
}

}  // namespace zem
