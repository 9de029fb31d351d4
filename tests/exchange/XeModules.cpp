/*
 * Supplies ModulesDuTest(), which joins the module lists of the framework, store, model, exchange
 * and screen layers into one vector for the test program. It first calls ApplicationEcrans(), then
 * calls the list functions and hands their results to Modules::Concatener. A module list left out
 * of that call is absent from the vector.
 */
#include "exchange/gep/export/ListeModules.h"
#include "exchange/gep/import/ListeModules.h"
#include "exchange/gep/import/conversion/ListeModules.h"
#include "exchange/gep/screens/ListeModules.h"
#include "exchange/objectmodel/ListeModules.h"
#include "exchange/objectmodel/dbase/ListeModules.h"
#include "exchange/objectmodel/xml/ListeModules.h"
#include "exchange/objectmodel/xml/ListeModulesEcrans.h"
#include "exchange/text/ListeModules.h"
#include "exchange/text/ListeModulesEcrans.h"
#include "framework/ListeModules.h"
#include "model/ListeModules.h"
#include "model/courses/ListeModules.h"
#include "model/relations/ListeModules.h"
#include "model/relations/ListeModulesParametres.h"
#include "model/repartition/ListeModules.h"
#include "model/resources/ListeModules.h"
#include "store/ListeModules.h"
#include "support/ApplicationEcrans.h"
#include "support/Principal.h"
#include "ui/controls/ListeModulesEcrans.h"
#include "framework/controles/ListeModules.h"
#include "framework/noyau/ListeModulesNoyau.h"
#include "ui/skin/ListeModulesEcrans.h"
#include "ui/store/ListeModulesEcrans.h"

namespace zem::tests {

std::vector<Modules::TModule> ModulesDuTest() {
  // Kept as a statement of its own ahead of the return, so it has finished before the first list
  // function runs. The lists in the braces are then evaluated from left to right, as the language
  // requires of a braced list.
  ApplicationEcrans();
  return Modules::Concatener(
      {ModulesFramework(), ModulesNoyau(), ModulesStore(), ModulesModel(), ModulesParametres(),
       ModulesRessources(), ModulesCours(), ModulesRelations(), ModulesServices(), ModulesDBase(),
       ModulesEchangeGEP(), ModulesCorrespondancesGEP(), ModulesConversionGEP(), ModulesExportGEP(),
       ModulesEchangeTexte(),
       ModulesControles(), ModulesControlesEcrans(), ModulesHabillageEcrans(),
       ModulesStoreEcrans(), ModulesEchangeTexteEcrans(), ModulesModeleObjet(),
       ModulesModeleObjetXML(), ModulesModeleObjetXMLEcrans()});
}

}  // namespace zem::tests
