/*
 * Joins the module lists of the framework, the noyau and the store, in that order, into one.
 */
#include "framework/ListeModules.h"
#include "store/ListeModules.h"
#include "support/Principal.h"
#include "framework/noyau/ListeModulesNoyau.h"

namespace zem::tests {

std::vector<Modules::TModule> ModulesDuTest() {
  return Modules::Concatener({ModulesFramework(), ModulesNoyau(), ModulesStore()});
}

}  // namespace zem::tests
