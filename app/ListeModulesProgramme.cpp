/*
 * Assembles the program's module table. ModulesAppEcrans describes the modules of the
 * application's screens, and ModulesProgramme joins that list, in last place, to those supplied by
 * the framework, the store, the model, the solver, the exchanges and the controls. Both only build
 * and return tables: no module function is called here.
 */
#include "app/ListeModulesProgramme.h"

#include "app/ApplicationQt.h"
#include "app/Apropos.h"
#include "app/EcranPri.h"
#include "app/FicAffGrilleZoom.h"
#include "app/FicAffichageZEM.h"
#include "app/FicGlobale.h"
#include "app/Ficlogo.h"
#include "app/noyau/ListeModulesApp.h"
#include "app/PagesParametresZEM.h"
#include "app/ViolationsZEM.h"
#include "app/XeHabillageZEM.h"
#include "app/Zem32Principal.h"
#include "calendar/ListeModules.h"
#include "calendar/ecrans/ListeModulesEcrans.h"
#include "exchange/gep/import/ListeModules.h"
#include "exchange/objectmodel/dbase/ListeModules.h"
#include "exchange/text/ListeModules.h"
#include "framework/ListeModules.h"
#include "model/ListeModules.h"
#include "model/courses/ListeModules.h"
#include "model/relations/ListeModules.h"
#include "model/relations/ListeModulesParametres.h"
#include "model/resources/ListeModules.h"
#include "solver/coherence/ListeModules.h"
#include "solver/base/ListeModulesCalcul.h"
#include "solver/coherence/windows/ListeModulesEcrans.h"
#include "solver/control/windows/ListeModulesEcrans.h"
#include "solver/placement/windows/ListeModulesEcrans.h"
#include "store/ListeModules.h"
#include "ui/store/ListeModulesEcrans.h"
#include "framework/controles/ListeModules.h"
#include "ui/controls/ListeModulesEcrans.h"
#include "framework/noyau/ListeModulesNoyau.h"
#include "ui/grids/ListeModules.h"
#include "ui/skin/ListeModulesEcrans.h"

namespace zem {

// An entry holds a name, a start function and an end function, null for the seven modules that
// give none. The FicGlobale entry only registers texts; the TFicheGlobale object is made
// elsewhere. The Ficlogo entry also empties the welcome screen's commands, so it has to run before
// the main menu fills them.
std::vector<Modules::TModule> ModulesAppEcrans() {
  return {
      {"ApplicationQt", &TApplicationQt::BrancherApplicationCourante, &TApplicationQt::Debrancher},
      {"XeHabillageZEM", XeHabillageZEM::Initialiser, XeHabillageZEM::Finaliser},
      {"FicAffichageZEM", FicAffichageZEM::Initialiser, nullptr},
      {"FicAffGrilleZoom", FicAffGrilleZoom::Initialiser, nullptr},
      {"FicGlobale", FicGlobale::Initialiser, nullptr},
      {"Apropos", Apropos::Initialiser, nullptr},
      {"EcranPri", EcranPri::Initialiser, nullptr},
      {"Ficlogo", Ficlogo::Initialiser, nullptr},
      {"PagesParametresZEM", PagesParametresZEM::Initialiser, PagesParametresZEM::Finaliser},
      {"ViolationsZEM", ViolationsZEM::Initialiser, ViolationsZEM::Finaliser},
      {"Zem32", Zem32::InitialiserTextes, nullptr},
  };
}

// The framework, kernel and store lists come first and the lists of screens after ModulesApp, so a
// new list belongs after those it relies on. The order is written by hand: nothing here sorts the
// lists or checks for duplicates, and a list left out of this call is absent from the result. The
// table is built anew at each call, so a caller that needs it twice may keep its copy.
std::vector<Modules::TModule> ModulesProgramme() {
  return Modules::Concatener({ModulesFramework(),
                              ModulesNoyau(),
                              ModulesStore(),
                              ModulesModel(),
                              ModulesParametres(),
                              ModulesRessources(),
                              ModulesCours(),
                              ModulesRelations(),
                              ModulesCalendrier(),
                              ModulesCoherence(),
                              ModulesControleCalcul(),
                              ModulesEchangeTexte(),
                              ModulesDBase(),
                              ModulesGEP(),
                              ModulesGrilles(),
                              ModulesControles(),
                              ModulesApp(),
                              ModulesControlesEcrans(),
                              ModulesHabillageEcrans(),
                              ModulesStoreEcrans(),
                              ModulesCalendrierEcrans(),
                              ModulesPlacementEcrans(),
                              ModulesControleEcrans(),
                              ModulesCoherenceEcrans(),
                              ModulesAppEcrans()});
}

}  // namespace zem
