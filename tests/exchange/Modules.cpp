/*
 * Builds a single list of modules, on each call, from the lists that the framework, store, model
 * and exchange layers supply. A module list missing from the braces of ModulesDuTest is absent
 * from its result, even if its header is included.
 */
#include "exchange/objectmodel/dbase/ListeModules.h"
#include "exchange/text/ListeModules.h"
#include "framework/ListeModules.h"
#include "model/ListeModules.h"
#include "model/courses/ListeModules.h"
#include "model/relations/ListeModules.h"
#include "model/relations/ListeModulesParametres.h"
#include "model/resources/ListeModules.h"
#include "store/ListeModules.h"
#include "support/Principal.h"
#include "framework/noyau/ListeModulesNoyau.h"

namespace zem::tests {

std::vector<Modules::TModule> ModulesDuTest() {
  return Modules::Concatener({ModulesFramework(), ModulesNoyau(), ModulesStore(), ModulesModel(),
                              ModulesParametres(), ModulesRessources(), ModulesCours(),
                              ModulesRelations(), ModulesEchangeTexte(), ModulesDBase()});
}

}  // namespace zem::tests
