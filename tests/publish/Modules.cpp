#include "framework/ListeModules.h"
#include "framework/controles/ListeModules.h"
#include "framework/noyau/ListeModulesNoyau.h"
#include "publish/letters/ListeModules.h"
#include "publish/mail/ListeModulesEcrans.h"
#include "publish/sms/ListeModules.h"
#include "support/ApplicationEcrans.h"
#include "support/Principal.h"
#include "ui/controls/ListeModulesEcrans.h"
#include "ui/skin/ListeModulesEcrans.h"

namespace zem::tests {

std::vector<Modules::TModule> ModulesDuTest() {
  ApplicationEcrans();
  return Modules::Concatener({ModulesFramework(), ModulesNoyau(), ModulesControles(),
                              ModulesControlesEcrans(), ModulesHabillageEcrans(),
                              ModulesMailEcrans(), ModulesSMS(), ModulesLettres()});
}

}  // namespace zem::tests
