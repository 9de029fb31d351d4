/*
 * Builds the single list of modules that a test program with screens and printing works from, by
 * joining the lists that the framework, store, model, control, screen and printing layers each
 * provide. ModulesDuTest calls ApplicationEcrans first, then hands the joined vector to its caller
 * by value.
 */
#include "app/noyau/ListeModulesApp.h"
#include "forecast/impressions/ListeModulesImpressions.h"
#include "forecast/ui/ListeModulesEcrans.h"
#include "framework/ListeModules.h"
#include "model/ListeModules.h"
#include "model/courses/ListeModules.h"
#include "model/relations/ListeModules.h"
#include "model/relations/ListeModulesParametres.h"
#include "model/resources/ListeModules.h"
#include "print/framework/ListeModules.h"
#include "store/ListeModules.h"
#include "support/ApplicationEcrans.h"
#include "support/Principal.h"
#include "ui/controls/ListeModulesEcrans.h"
#include "framework/controles/ListeModules.h"
#include "framework/noyau/ListeModulesNoyau.h"
#include "ui/grids/ListeModules.h"
#include "ui/lists/ListeModules.h"
#include "ui/lists/ListeModulesEcrans.h"
#include "ui/skin/ListeModulesEcrans.h"

namespace zem::tests {

std::vector<Modules::TModule> ModulesDuTest() {
  ApplicationEcrans();
  // The braced list is evaluated left to right, so the lists are built in the order written,
  // framework first. A layer left out here is absent from the result.
  return Modules::Concatener({ModulesFramework(), ModulesNoyau(), ModulesStore(), ModulesModel(),
                              ModulesParametres(), ModulesRessources(), ModulesCours(),
                              ModulesRelations(), ModulesGrilles(), ModulesControles(),
                              ModulesApp(), ModulesListes(), ModulesControlesEcrans(),
                              ModulesHabillageEcrans(), ModulesListesEcrans(),
                              ModulesPrevisionEcrans(), ModulesImpression(),
                              ModulesPrevisionImpressions()});
}

}  // namespace zem::tests
