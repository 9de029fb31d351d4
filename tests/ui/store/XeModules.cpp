/*
 * Joins the module lists of the folders under test, logic and screens, into the single list the
 * test program runs with.
 */
#include "framework/ListeModules.h"
#include "store/ListeModules.h"
#include "ui/store/ListeModulesEcrans.h"
#include "support/ApplicationEcrans.h"
#include "support/Principal.h"
#include "framework/controles/ListeModules.h"
#include "ui/controls/ListeModulesEcrans.h"
#include "framework/noyau/ListeModulesNoyau.h"
#include "ui/skin/ListeModulesEcrans.h"

namespace zem::tests {

std::vector<Modules::TModule> ModulesDuTest() {
  // Called for its effect alone, before any of the lists is built.
  ApplicationEcrans();
  return Modules::Concatener({ModulesFramework(), ModulesNoyau(), ModulesStore(),
                              ModulesControles(), ModulesControlesEcrans(),
                              ModulesHabillageEcrans(), ModulesStoreEcrans()});
}

}  // namespace zem::tests
