/*
 * Builds the module list of the test program by joining eleven partial lists, from the framework
 * and noyau ones to that of the STSWeb exchange. Another group of modules needs both its header
 * and its call added to the list.
 */
#include "exchange/gep/import/ListeModules.h"
#include "exchange/objectmodel/ListeModules.h"
#include "exchange/stsweb/ListeModules.h"
#include "framework/ListeModules.h"
#include "framework/noyau/ListeModulesNoyau.h"
#include "model/ListeModules.h"
#include "model/courses/ListeModules.h"
#include "model/relations/ListeModules.h"
#include "model/relations/ListeModulesParametres.h"
#include "model/resources/ListeModules.h"
#include "store/ListeModules.h"
#include "support/Principal.h"

namespace zem::tests {

std::vector<Modules::TModule> ModulesDuTest() {
  return Modules::Concatener({ModulesFramework(), ModulesNoyau(), ModulesStore(), ModulesModel(),
                              ModulesParametres(), ModulesRessources(), ModulesCours(),
                              ModulesRelations(), ModulesModeleObjet(), ModulesEchangeGEP(),
                              ModulesSTSWeb()});
}

}  // namespace zem::tests
