/*
 * Supplies the modules for tests that also need the window side: to the framework, store and model
 * lists it adds those of the controls, the skin, the calendar screens and the calendar's print,
 * joined into one vector.
 */
#include "calendar/ecrans/ListeModulesEcrans.h"
#include "framework/ListeModules.h"
#include "framework/controles/ListeModules.h"
#include "framework/noyau/ListeModulesNoyau.h"
#include "model/ListeModules.h"
#include "model/courses/ListeModules.h"
#include "model/relations/ListeModules.h"
#include "model/relations/ListeModulesParametres.h"
#include "model/resources/ListeModules.h"
#include "print/framework/ListeModules.h"
#include "print/plannings/ListeModulesCalendrier.h"
#include "print/plannings/WinPrSp1.h"
#include "store/ListeModules.h"
#include "support/ApplicationEcrans.h"
#include "support/Principal.h"
#include "ui/controls/ListeModulesEcrans.h"
#include "ui/grids/ListeModules.h"
#include "ui/skin/ListeModulesEcrans.h"

namespace zem::tests {

// The signature must stay that of Modules.cpp, which leaves out these screens but brings the
// groups, services and meetings.
std::vector<Modules::TModule> ModulesDuTest() {
  // The application is readied first, before any module list is built.
  ApplicationEcrans();
  return Modules::Concatener({ModulesFramework(), ModulesNoyau(), ModulesStore(), ModulesModel(),
                              ModulesParametres(), ModulesRessources(), ModulesCours(),
                              ModulesRelations(), ModulesGrilles(), ModulesControles(),
                              ModulesControlesEcrans(), ModulesHabillageEcrans(),
                              ModulesCalendrierEcrans(), ModulesImpression(),
                              ModulesImpressionCalendrier(),
                              {{"WinPrSp1", WinPrSp1::Initialiser, nullptr}}});
}

}  // namespace zem::tests
