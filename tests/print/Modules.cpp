#include "framework/ListeModules.h"
#include "print/framework/ListeModulesDessin.h"
#include "print/framework/PatieImpFenetre.h"
#include "print/framework/PatienceZEM.h"
#include "print/framework/VclPrStp.h"
#include "print/framework/XeSkinFormImpression.h"
#include "publish/mail/ListeModules.h"
#include "support/ApplicationEcrans.h"
#include "support/Principal.h"
#include "ui/controls/ListeModulesEcrans.h"
#include "framework/controles/ListeModules.h"
#include "framework/noyau/ListeModulesNoyau.h"

namespace zem::tests {

std::vector<Modules::TModule> ModulesDuTest() {
  ApplicationEcrans();
  return Modules::Concatener({ModulesFramework(), ModulesNoyau(), ModulesControles(),
                              ModulesControlesEcrans(), ModulesMail(), ModulesDessin(),
                              {{"XeSkinFormImpression", XeSkinFormImpression::Initialiser,
                                nullptr},
                               {"VclPrStp", VclPrStp::Initialiser, nullptr},
                               {"PatieImpFenetre", PatieImpFenetre::Initialiser,
                                PatieImpFenetre::Finaliser},
                               {"PatienceZEM", PatienceZEM::Initialiser, PatienceZEM::Finaliser}}});
}

}  // namespace zem::tests
