/*
 * Joins the module lists that the STS-Web export's window tests run on, from the framework, the
 * store and the model up to the exchange screens, and returns them as one vector from
 * ModulesDuTest.
 */
#include "app/noyau/ListeModulesApp.h"
#include "exchange/gep/export/ListeModules.h"
#include "exchange/gep/import/ListeModules.h"
#include "exchange/gep/import/conversion/ListeModules.h"
#include "exchange/gep/screens/ListeModules.h"
#include "exchange/objectmodel/ListeModules.h"
#include "exchange/objectmodel/dbase/ListeModules.h"
#include "exchange/stsweb/ListeModules.h"
#include "exchange/stsweb/completion/ListeModules.h"
#include "exchange/stsweb/export/ListeModules.h"
#include "exchange/stsweb/export/ecrans/ListeModulesEcrans.h"
#include "exchange/text/ListeModulesEcrans.h"
#include "framework/ListeModules.h"
#include "framework/noyau/ListeModulesNoyau.h"
#include "model/ListeModules.h"
#include "model/courses/ListeModules.h"
#include "model/relations/ListeModules.h"
#include "model/relations/ListeModulesParametres.h"
#include "model/repartition/ListeModules.h"
#include "model/resources/ListeModules.h"
#include "store/ListeModules.h"
#include "support/Principal.h"

namespace zem::tests {

// ModulesExport.cpp defines a function with the same name and signature in the same namespace, so
// the two files cannot be linked into one program.
std::vector<Modules::TModule> ModulesDuTest() {
  // The calls stand in a braced list, which the language evaluates from left to right; the
  // screens' list comes last, after that of the export it shows.
  return Modules::Concatener({ModulesFramework(), ModulesNoyau(), ModulesStore(), ModulesModel(),
                              ModulesParametres(), ModulesRessources(), ModulesCours(),
                              ModulesRelations(), ModulesServices(), ModulesApp(), ModulesModeleObjet(),
                              ModulesDBase(), ModulesSTSWeb(), ModulesEchangeGEP(),
                              ModulesCorrespondancesGEP(), ModulesConversionGEP(),
                              ModulesCompletionSTSWeb(), ModulesExportGEP(),
                              ModulesExportSTSWeb(), ModulesEchangeTexteEcrans(),
                              ModulesExportSTSWebEcrans()});
}

}  // namespace zem::tests
