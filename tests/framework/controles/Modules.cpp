/*
 * Joins the three module lists, framework first, into the single one that ModulesDuTest hands
 * back.
 */
#include "framework/ListeModules.h"
#include "support/Principal.h"
#include "framework/controles/ListeModules.h"
#include "framework/noyau/ListeModulesNoyau.h"

namespace zem::tests {

std::vector<Modules::TModule> ModulesDuTest() {
  return Modules::Concatener({ModulesFramework(), ModulesNoyau(), ModulesControles()});
}

}  // namespace zem::tests
