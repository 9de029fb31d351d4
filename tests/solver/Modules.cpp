/*
 * Joins the framework's modules and the coherence checker's into this test program's list.
 */
#include "framework/ListeModules.h"
#include "solver/coherence/ListeModules.h"
#include "support/Principal.h"

namespace zem::tests {

std::vector<Modules::TModule> ModulesDuTest() {
  return Modules::Concatener({ModulesFramework(), ModulesCoherence()});
}

}  // namespace zem::tests
