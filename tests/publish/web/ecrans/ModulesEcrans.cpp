/*
 * Gives the screen tests of the web publication the list of program modules they run with.
 * ModulesDuTest first calls ApplicationEcrans, then joins the lists that the framework, store,
 * model, grids, printing and publication parts each supply. Nothing is initialised here: the
 * result only describes the modules to its caller.
 */
#include "features/meetings/ListeModules.h"
#include "framework/ListeModules.h"
#include "framework/controles/ListeModules.h"
#include "framework/noyau/ListeModulesNoyau.h"
#include "model/ListeModules.h"
#include "model/courses/ListeModules.h"
#include "model/relations/ListeModules.h"
#include "model/relations/ListeModulesParametres.h"
#include "model/repartition/ListeModules.h"
#include "model/resources/ListeModules.h"
#include "print/framework/ListeModules.h"
#include "print/plannings/ListeModulesPublication.h"
#include "publish/mail/ListeModules.h"
#include "publish/web/ListeModules.h"
#include "publish/web/ListeModulesEcrans.h"
#include "store/ListeModules.h"
#include "support/ApplicationEcrans.h"
#include "support/Principal.h"
#include "ui/controls/ListeModulesEcrans.h"
#include "ui/grids/ListeModules.h"
#include "ui/groups/ListeModules.h"
#include "ui/skin/XeSkinData.h"

namespace zem::tests {

std::vector<Modules::TModule> ModulesDuTest() {
  // Called before any list is built, so the application object for the screens is in place before
  // the caller can start a module.
  ApplicationEcrans();
  // Each part contributes a whole list, while the skin data is written out as a list of one: its
  // name, the function that starts it and the one that releases it.
  return Modules::Concatener({ModulesFramework(),
                              ModulesNoyau(),
                              ModulesStore(),
                              ModulesModel(),
                              ModulesParametres(),
                              ModulesRessources(),
                              ModulesCours(),
                              ModulesRelations(),
                              ModulesGroupes(),
                              ModulesServices(),
                              ModulesRencontres(),
                              ModulesGrilles(),
                              ModulesControles(),
                              ModulesControlesEcrans(),
                              ModulesMail(),
                              {{"XeSkinData", XeSkinData::Initialiser, LibererHabillages}},
                              ModulesImpression(),
                              ModulesWeb(),
                              ModulesWebEcrans(),
                              ModulesPublicationPlannings()});
}

}  // namespace zem::tests
