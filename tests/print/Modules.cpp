/*
 * Builds the module list of the print tests by joining the lists of the framework, controls, mail,
 * drawing and pages with a last list written out here for the skins and print windows. Nothing is
 * initialised by the list itself, which only carries function pointers.
 */
#include "framework/ListeModules.h"
#include "framework/controles/ListeModules.h"
#include "framework/noyau/ListeModulesNoyau.h"
#include "print/framework/FicDialoguePublipostage.h"
#include "print/framework/FicPrPre.h"
#include "print/framework/LignesImpression.h"
#include "print/framework/ListeModulesDessin.h"
#include "print/framework/ListeModulesPages.h"
#include "print/framework/PatieImpFenetre.h"
#include "print/framework/PatienceZEM.h"
#include "print/framework/VclPrStp.h"
#include "print/framework/VclPrevi.h"
#include "print/framework/XeSkinFormImpression.h"
#include "publish/mail/ListeModules.h"
#include "support/ApplicationEcrans.h"
#include "support/Principal.h"
#include "ui/controls/ListeModulesEcrans.h"
#include "ui/skin/XeSkinData.h"

namespace zem::tests {

// Each entry written out here holds a name, a start function and an end function; a null end
// function means the module has none to give, as for VclPrStp, while XeSkinData ends with
// LibererHabillages.
std::vector<Modules::TModule> ModulesDuTest() {
  // Called for its effect, its result unused, before any of the lists below is built.
  ApplicationEcrans();
  return Modules::Concatener(
      {ModulesFramework(),
       ModulesNoyau(),
       ModulesControles(),
       ModulesControlesEcrans(),
       ModulesMail(),
       ModulesDessin(),
       ModulesPages(),
       // The program's pictures, which the panel shows.
       {{"XeSkinData", XeSkinData::Initialiser, LibererHabillages},
        {"XeSkinFormImpression", XeSkinFormImpression::Initialiser, nullptr},
        {"LignesImpression", LignesImpression::Initialiser, nullptr},
        {"VclPrStp", VclPrStp::Initialiser, nullptr},
        {"FicPrPre", FicPrPre::Initialiser, nullptr},
        {"FicDialoguePublipostage", FicDialoguePublipostage::Initialiser, nullptr},
        {"VclPrevi", VclPrevi::Initialiser, VclPrevi::Finaliser},
        {"PatieImpFenetre", PatieImpFenetre::Initialiser, PatieImpFenetre::Finaliser},
        {"PatienceZEM", PatienceZEM::Initialiser, PatienceZEM::Finaliser}}});
}

}  // namespace zem::tests
