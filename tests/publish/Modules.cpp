/*
 * Gives the test program its list of modules, joining those of the framework, the store, the
 * model, printing, mail, SMS, letters and their screens into one vector. ApplicationEcrans runs
 * before any list is built. The lists sit between braces, so they are evaluated from left to
 * right, in the order written.
 */
#include "framework/ListeModules.h"
#include "framework/controles/ListeModules.h"
#include "framework/noyau/ListeModulesNoyau.h"
#include "model/ListeModules.h"
#include "model/courses/ListeModules.h"
#include "model/relations/ListeModules.h"
#include "model/relations/ListeModulesParametres.h"
#include "model/resources/ListeModules.h"
#include "store/ListeModules.h"
#include "print/framework/ListeModules.h"
#include "publish/ecrans/ListeModulesEcrans.h"
#include "publish/letters/ListeModules.h"
#include "publish/letters/ecrans/ListeModulesEcrans.h"
#include "publish/mail/ListeModulesEcrans.h"
#include "publish/sms/ListeModules.h"
#include "publish/sms/ecrans/ListeModulesEcrans.h"
#include "support/ApplicationEcrans.h"
#include "support/Principal.h"
#include "ui/controls/ListeModulesEcrans.h"
#include "ui/skin/ListeModulesEcrans.h"

namespace zem::tests {

// The vector is returned by value and ApplicationEcrans runs again at each call. A table whose
// module list is not named here is absent from the result.
std::vector<Modules::TModule> ModulesDuTest() {
  ApplicationEcrans();
  // The tables' modules, for the letters' templates in a base.
  return Modules::Concatener({ModulesFramework(), ModulesNoyau(), ModulesStore(), ModulesModel(),
                              ModulesParametres(), ModulesRessources(), ModulesCours(),
                              ModulesRelations(), ModulesControles(),
                              ModulesControlesEcrans(), ModulesHabillageEcrans(),
                              ModulesMailEcrans(), ModulesSMS(), ModulesLettres(),
                              ModulesPublicationEcrans(), ModulesImpression(),
                              ModulesLettresEcrans(), ModulesSMSEcrans()});
}

}  // namespace zem::tests
