/*
 * Joins the module lists that the text exports' tests need, from the framework and store to the
 * menu and the course form, into the one vector returned by ModulesDuTest.
 */
#include "app/noyau/ListeModulesApp.h"
#include "exchange/objectmodel/dbase/ListeModules.h"
#include "exchange/text/ListeModules.h"
#include "framework/ListeModules.h"
#include "framework/controles/ListeModules.h"
#include "framework/noyau/ListeModulesNoyau.h"
#include "model/ListeModules.h"
#include "model/courses/ListeModules.h"
#include "model/relations/ListeModules.h"
#include "model/relations/ListeModulesParametres.h"
#include "model/resources/ListeModules.h"
#include "store/ListeModules.h"
#include "support/Principal.h"
#include "ui/menu/ListeModules.h"
#include "ui/resources/courses/ListeModules.h"

namespace zem::tests {

// The course units give the export its snapshot and preparation.
std::vector<Modules::TModule> ModulesDuTest() {
  // The braced list is evaluated from left to right, with the framework's modules first and the
  // units of the user interface last.
  return Modules::Concatener({ModulesFramework(), ModulesNoyau(), ModulesStore(), ModulesModel(),
                              ModulesParametres(), ModulesRessources(), ModulesCours(),
                              ModulesRelations(), ModulesEchangeTexte(), ModulesDBase(),
                              ModulesControles(), ModulesApp(), ModulesMenu(), ModulesFicheCours()});
}

}  // namespace zem::tests
