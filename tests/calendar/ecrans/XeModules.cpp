/*
 * Gathers into one list the modules behind the calendar screens' tests, joining the lists that the
 * framework, store, model and screen layers each supply with one entry written by hand for the
 * reference lists' window.
 */
#include "calendar/ListeModules.h"
#include "calendar/ecrans/ListeModulesEcrans.h"
#include "framework/ListeModules.h"
#include "model/ListeModules.h"
#include "model/courses/ListeModules.h"
#include "model/relations/ListeModules.h"
#include "model/relations/ListeModulesParametres.h"
#include "model/resources/ListeModules.h"
#include "store/ListeModules.h"
#include "support/ApplicationEcrans.h"
#include "support/Principal.h"
#include "ui/controls/ListeModulesEcrans.h"
#include "framework/controles/ListeModules.h"
#include "framework/noyau/ListeModulesNoyau.h"
#include "ui/grids/extraction/ListeModulesEcrans.h"
#include "ui/lists/FicLstEdition.h"
#include "ui/skin/ListeModulesEcrans.h"
#include "ui/store/ListeModulesEcrans.h"

namespace zem::tests {

std::vector<Modules::TModule> ModulesDuTest() {
  // Called for its effect alone, its result being dropped, and completed before any of the module
  // lists below is built.
  ApplicationEcrans();
  // The braces evaluate these calls in the order written, framework and store before the model,
  // the model before the screens; the last element is itself a list of one module, whose third
  // member is null.
  return Modules::Concatener(
      {ModulesFramework(), ModulesNoyau(), ModulesStore(), ModulesModel(), ModulesParametres(),
       ModulesRessources(), ModulesCours(), ModulesRelations(), ModulesCalendrier(),
       ModulesControles(), ModulesControlesEcrans(), ModulesHabillageEcrans(),
       ModulesStoreEcrans(), ModulesCalendrierEcrans(),
       // The extraction, which the periods page has extract the courses
       // that keep a calendar.
       ModulesExtractionEcrans(),
       // The reference lists' window and its texts.
       {{"FicLstEdition", FicLstEdition::Initialiser, nullptr}}});
}

}  // namespace zem::tests
