/*
 * Gives the test program one list built from the framework, core and control modules, passed in
 * that order.
 */
#include "framework/ListeModules.h"
#include "support/Principal.h"
#include "ui/controls/logique/ListeModules.h"
#include "ui/controls/noyau/ListeModulesNoyau.h"

namespace zem::tests {

std::vector<Modules::TModule> ModulesDuTest() {
  return Modules::Concatener({ModulesFramework(), ModulesNoyau(), ModulesControles()});
}

}  // namespace zem::tests
