/*
 * Lists the screen modules of the controls by name, each with the procedure that starts it and the
 * one that ends it. A nullptr marks a step the module lacks, as for VclFanto, which has just an
 * end procedure.
 */
#include "ui/controls/ListeModulesEcrans.h"

#include "ui/controls/SaisieDureeChamp.h"
#include "ui/controls/VclDialogueFenetre.h"
#include "ui/controls/VclFanto.h"
#include "ui/controls/XeFrame.h"
#include "ui/controls/vcleddom.h"
#include "ui/controls/vclliste.h"

namespace zem {

std::vector<Modules::TModule> ModulesControlesEcrans() {
  return {
      {"VclDialogueFenetre", VclDialogue::InitialiserEcrans, VclDialogue::FinaliserEcrans},
      {"XeFrame", XeFrame::Initialiser, nullptr},
      {"VclFanto", nullptr, VclFanto::DetruireFantome},
      {"vclliste", vclliste::Initialiser, nullptr},
      {"SaisieDuree", SaisieDuree::Initialiser, nullptr},
      {"vcleddom", vcleddom::Initialiser, nullptr},
  };
}

}  // namespace zem
