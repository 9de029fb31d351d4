/*
 * Builds the list of program modules that tests can start, by joining the lists supplied by the
 * framework, store, model, calendar, solver, print and window layers. Two units that are named
 * here directly, FicAffichageZEM and WinTri, get entries written by hand, each with a name, a
 * start function and an end function.
 */
#include "app/FicAffichageZEM.h"
#include "app/noyau/ListeModulesApp.h"
#include "calendar/ListeModules.h"
#include "framework/ListeModules.h"
#include "model/ListeModules.h"
#include "model/courses/ListeModules.h"
#include "model/relations/ListeModules.h"
#include "model/relations/ListeModulesParametres.h"
#include "model/resources/ListeModules.h"
#include "solver/base/ListeModulesCalcul.h"
#include "solver/coherence/ListeModules.h"
#include "solver/coherence/windows/ListeModulesEcrans.h"
#include "solver/control/affichages/ListeModulesAffichages.h"
#include "solver/control/windows/ListeModulesEcrans.h"
#include "solver/placement/poids/ListeModulesEcrans.h"
#include "solver/placement/windows/ListeModulesEcrans.h"
#include "print/framework/ListeModulesDessin.h"
#include "print/framework/ListeModulesPages.h"
#include "store/ListeModules.h"
#include "ui/store/ListeModulesEcrans.h"
#include "support/ApplicationEcrans.h"
#include "support/Principal.h"
#include "framework/controles/ListeModules.h"
#include "ui/controls/ListeModulesEcrans.h"
#include "framework/noyau/ListeModulesNoyau.h"
#include "ui/skin/ListeModulesEcrans.h"
#include "ui/lists/WinTri.h"

namespace zem::tests {

// The screen application is set up before the lists are asked for, so it exists by the time any
// module list function runs.
std::vector<Modules::TModule> ModulesDuTest() {
  ApplicationEcrans();
  // The braced lists are evaluated from left to right and handed to Concatener in this order.
  // FicAffichageZEM has a null end function, whereas WinTri supplies both.
  return Modules::Concatener(
      {ModulesFramework(), ModulesNoyau(), ModulesStore(), ModulesModel(), ModulesParametres(),
       ModulesRessources(), ModulesCours(), ModulesRelations(), ModulesCalendrier(), ModulesApp(),
       ModulesControles(), ModulesControlesEcrans(), ModulesHabillageEcrans(),
       ModulesStoreEcrans(), ModulesControleCalcul(), ModulesPlacementEcrans(),
       ModulesControleEcrans(), ModulesCoherence(), ModulesCoherenceEcrans(),
       {{"FicAffichageZEM", FicAffichageZEM::Initialiser, nullptr}}, ModulesPoidsEcrans(),
       ModulesControleAffichages(),
       // The results window prints its runs.
       ModulesDessin(), ModulesPages(),
       // The windows sort the course list again after their runs.
       {{"WinTri", WinTri::Initialiser, WinTri::Finaliser}}});
}

}  // namespace zem::tests
