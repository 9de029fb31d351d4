/*
 * Gives the test program the list of modules it runs with, joined into one from the lists of the
 * framework, the store, the model, the exchange and the controls, with the screens of the national
 * file last.
 */
#include "exchange/objectmodel/ListeModules.h"
#include "exchange/stsweb/ListeModules.h"
#include "exchange/stsweb/ListeModulesEcrans.h"
#include "framework/ListeModules.h"
#include "framework/controles/ListeModules.h"
#include "framework/noyau/ListeModulesNoyau.h"
#include "model/ListeModules.h"
#include "model/courses/ListeModules.h"
#include "model/relations/ListeModules.h"
#include "model/relations/ListeModulesParametres.h"
#include "model/resources/ListeModules.h"
#include "store/ListeModules.h"
#include "support/ApplicationEcrans.h"
#include "support/Principal.h"
#include "ui/controls/ListeModulesEcrans.h"
#include "ui/skin/ListeModulesEcrans.h"

namespace zem::tests {

std::vector<Modules::TModule> ModulesDuTest() {
  // Called for its effect, ahead of the lists that include screens: Qt allows no widget before its
  // application object exists.
  ApplicationEcrans();
  return Modules::Concatener({ModulesFramework(), ModulesNoyau(), ModulesStore(), ModulesModel(),
                              ModulesParametres(), ModulesRessources(), ModulesCours(),
                              ModulesRelations(), ModulesModeleObjet(), ModulesSTSWeb(),
                              ModulesControles(), ModulesControlesEcrans(),
                              ModulesHabillageEcrans(), ModulesSTSWebEcrans()});
}

}  // namespace zem::tests
