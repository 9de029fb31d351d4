/*
 * Builds the table of the print layer's modules, each with a name, a start function and an end
 * function, or nullptr where there is nothing to call at the end. The lists for drawing, pages and
 * plannings are joined ahead of the entries written here. The table is made afresh at each call
 * and runs nothing itself.
 */
#include "print/framework/ListeModules.h"

#include "print/framework/ImprimantesQt.h"
#include "print/framework/LignesImpression.h"
#include "print/framework/ListeModulesDessin.h"
#include "print/framework/ListeModulesPages.h"
#include "print/framework/PatieImpFenetre.h"
#include "print/framework/FicDialoguePublipostage.h"
#include "print/framework/FicParamImpZEM.h"
#include "print/framework/FicPlann.h"
#include "print/framework/FicPrCPl.h"
#include "print/framework/FicPrPre.h"
#include "print/framework/FicPrSp1.h"
#include "print/framework/FicPrSpe.h"
#include "print/framework/FicPrZEMActualise.h"
#include "print/framework/PatienceZEM.h"
#include "print/framework/VclPrStp.h"
#include "print/framework/VclPrevi.h"
#include "print/framework/XeSkinFormImpression.h"
#include "print/plannings/ListeModulesPlannings.h"

namespace zem {

// Keep ModulesDessin ahead of the local entries: it lists vclprint, whose Services ImprimantesQt
// fills. FicPrZEMActualise has no Finaliser, so LibererParametres stands as its end function; its
// Initialiser also calls it first, before installing the window. A new module needs both its
// include and an entry here to be part of the list.
std::vector<Modules::TModule> ModulesImpression() {
  return Modules::Concatener(
      {ModulesDessin(), ModulesPages(), ModulesPlannings(),
       {
           {"ImprimantesQt", ImprimantesQt::Initialiser, ImprimantesQt::Finaliser},
           {"VclPrStp", VclPrStp::Initialiser, nullptr},
           {"FicPrPre", FicPrPre::Initialiser, nullptr},
           {"FicDialoguePublipostage", FicDialoguePublipostage::Initialiser, nullptr},
           {"VclPrevi", VclPrevi::Initialiser, VclPrevi::Finaliser},
           {"PatieImpFenetre", PatieImpFenetre::Initialiser, PatieImpFenetre::Finaliser},
           {"PatienceZEM", PatienceZEM::Initialiser, PatienceZEM::Finaliser},
           {"XeSkinFormImpression", XeSkinFormImpression::Initialiser, nullptr},
           {"LignesImpression", LignesImpression::Initialiser, nullptr},
           {"FicParamImpZEM", FicParamImpZEM::Initialiser, nullptr},
           {"FicPrZEMActualise", FicPrZEMActualise::Initialiser,
            FicPrZEMActualise::LibererParametres},
           {"FicPlann", FicPlann::Initialiser, nullptr},
           {"FicPrSp1", FicPrSp1::Initialiser, nullptr},
           {"FicPrCPl", FicPrCPl::Initialiser, nullptr},
           {"FicPrSpe", FicPrSpe::Initialiser, nullptr},
       }});
}

}  // namespace zem
