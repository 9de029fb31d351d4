/*
 * Gives the test program the list of modules behind the service screens. One function first calls
 * ApplicationEcrans, then passes to Concatener the groups returned by the other libraries, from
 * the framework and the store through the model and the controls to the prints. The six screen
 * modules are written out between them as entries made of a name, a function to initialise and a
 * function to finalise.
 */
#include "app/noyau/ListeModulesApp.h"
#include "features/services/WinAffService.h"
#include "features/services/WinAffVSProfesseur.h"
#include "features/services/WinServi.h"
#include "features/services/affichages/FicAffServiceClasse.h"
#include "features/services/affichages/FicAffServiceProfesseur.h"
#include "features/services/affichages/FicRepa2.h"
#include "features/services/impressions/ListeModulesImpressions.h"
#include "print/framework/ListeModules.h"
#include "print/lists/ListeModulesImpressions.h"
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
#include "ui/grids/ListeModules.h"
#include "ui/lists/ListeModulesEcrans.h"
#include "ui/menu/ListeModules.h"
#include "ui/skin/ListeModulesEcrans.h"

namespace zem::tests {

std::vector<Modules::TModule> ModulesDuTest() {
  // Called before the list is built, so whatever it sets up is in place before a module is
  // initialised from the returned list.
  ApplicationEcrans();
  // FicAffServiceClasse and FicAffServiceProfesseur carry nullptr as their third value: they
  // register nothing to finalise, while the four other entries name a Finaliser.
  return Modules::Concatener(
      {ModulesFramework(), ModulesNoyau(), ModulesStore(), ModulesModel(), ModulesParametres(),
       ModulesRessources(), ModulesCours(), ModulesRelations(), ModulesGrilles(),
       ModulesControles(), ModulesApp(), ModulesMenu(), ModulesControlesEcrans(),
       ModulesHabillageEcrans(), ModulesListesEcrans(),
       {{"WinServi", WinServi::Initialiser, WinServi::Finaliser},
        {"WinAffService", WinAffService::Initialiser, WinAffService::Finaliser},
        {"FicAffServiceClasse", FicAffServiceClasse::Initialiser, nullptr},
        {"FicAffServiceProfesseur", FicAffServiceProfesseur::Initialiser, nullptr},
        {"WinAffVSProfesseur", WinAffVSProfesseur::Initialiser, WinAffVSProfesseur::Finaliser},
        {"FicRepa2", FicRepa2::Initialiser, FicRepa2::Finaliser}},
       ModulesImpression(), ModulesImpressionsListes(), ModulesServicesImpressions()});
}

}  // namespace zem::tests
