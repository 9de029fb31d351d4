/*
 * Joins the module lists of the framework, its core, the store, the object model, its XML part and
 * Sconet into the one list that ModulesDuTest returns.
 */
#include "exchange/objectmodel/ListeModules.h"
#include "exchange/objectmodel/sconet/ListeModules.h"
#include "exchange/objectmodel/xml/ListeModules.h"
#include "framework/ListeModules.h"
#include "framework/noyau/ListeModulesNoyau.h"
#include "store/ListeModules.h"
#include "support/Principal.h"

namespace zem::tests {

std::vector<Modules::TModule> ModulesDuTest() {
  return Modules::Concatener({ModulesFramework(), ModulesNoyau(), ModulesStore(),
                              ModulesModeleObjet(), ModulesModeleObjetXML(), ModulesSconet()});
}

}  // namespace zem::tests
