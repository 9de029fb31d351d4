/*
 * Gathers into one list the modules that the council screen tests run with. Fifteen shared lists,
 * from the framework up to the list screens, are handed over first, followed by a list written out
 * here for the windows these tests open. Each entry written here pairs a name with the functions
 * that start and stop that module; they are only stored at this point, not called.
 */
#include "app/FicAffichageZEM.h"
#include "app/noyau/ListeModulesApp.h"
#include "features/councils/ecrans/FicAffConseilAutreParticipant.h"
#include "features/councils/ecrans/FicAffCoursGenantSession.h"
#include "features/councils/ecrans/FicChoixAffectationPrioriteCours.h"
#include "features/councils/ecrans/FicAffIndispoConseil.h"
#include "features/councils/ecrans/FicAffIndispoProf.h"
#include "features/councils/ecrans/FicAffPlanningConseil.h"
#include "features/councils/ecrans/FicListeParticipantConseil.h"
#include "features/councils/ecrans/FicListeSessionEtConseil.h"
#include "features/councils/ecrans/FicRbCns.h"
#include "features/services/selection/FicLstSelection.h"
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
#include "ui/lists/ListeModules.h"
#include "ui/lists/ListeModulesEcrans.h"
#include "ui/skin/ListeModulesEcrans.h"

namespace zem::tests {

// Returns the list by value, so the caller owns it.
std::vector<Modules::TModule> ModulesDuTest() {
  // Kept as a statement of its own so that it has finished before the first list function below is
  // called.
  ApplicationEcrans();
  // The braces make the list functions run from left to right, in the order written. In the last
  // list, nullptr in third place marks an entry with no Finaliser, as for
  // FicChoixAffectationPrioriteCours and FicAffichageZEM, so whatever walks the result must allow
  // for an empty one.
  return Modules::Concatener(
      {ModulesFramework(), ModulesNoyau(), ModulesStore(), ModulesModel(), ModulesParametres(),
       ModulesRessources(), ModulesCours(), ModulesRelations(), ModulesGrilles(),
       ModulesControles(), ModulesApp(), ModulesListes(), ModulesControlesEcrans(),
       ModulesHabillageEcrans(), ModulesListesEcrans(),
       {{"FicLstSelection", FicLstSelection::Initialiser, FicLstSelection::Finaliser},
        {"FicListeSessionEtConseil", FicListeSessionEtConseil::Initialiser,
         FicListeSessionEtConseil::Finaliser},
        {"FicRbCns", FicRbCns::Initialiser, FicRbCns::Finaliser},
        {"FicAffPlanningConseil", FicAffPlanningConseil::Initialiser, FicAffPlanningConseil::Finaliser},
        {"FicAffIndispoConseil", FicAffIndispoConseil::Initialiser, FicAffIndispoConseil::Finaliser},
        {"FicListeParticipantConseil", FicListeParticipantConseil::Initialiser,
         FicListeParticipantConseil::Finaliser},
        {"FicAffConseilAutreParticipant", FicAffConseilAutreParticipant::Initialiser,
         FicAffConseilAutreParticipant::Finaliser},
        {"FicAffIndispoProf", FicAffIndispoProf::Initialiser, FicAffIndispoProf::Finaliser},
        {"FicAffCoursGenantSession", FicAffCoursGenantSession::Initialiser, FicAffCoursGenantSession::Finaliser},
        {"FicChoixAffectationPrioriteCours", FicChoixAffectationPrioriteCours::Initialiser, nullptr},
        {"FicAffichageZEM", FicAffichageZEM::Initialiser, nullptr}}});
}

}  // namespace zem::tests
