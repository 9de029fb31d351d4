/*
 * Gathers into one list the modules that the course window tests need: the groups given by each
 * layer, followed by five windows added here by hand. Each entry pairs a name with an initialiser
 * and a finaliser, the latter null for FicPreci and FicAidePlacementCours. The caller receives the
 * joined list by value.
 */
#include "app/noyau/ListeModulesApp.h"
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
#include "ui/courses/FicAidePlacementCours.h"
#include "ui/courses/FicListeCours.h"
#include "ui/courses/FicPreci.h"
#include "ui/grids/ListeModules.h"
#include "ui/lists/ListeModulesEcrans.h"
#include "ui/menu/FicSelec.h"
#include "ui/menu/ListeModules.h"
#include "ui/skin/ListeModulesEcrans.h"
#include "solver/placement/windows/FicCrsNP.h"

namespace zem::tests {

// A window entered in the list by hand belongs after the groups, beside the others; its third
// field is nullptr when it has nothing to finalise.
std::vector<Modules::TModule> ModulesDuTest() {
  // Called for its effect before any group function is evaluated, so the list is built with it
  // already in place.
  ApplicationEcrans();
  return Modules::Concatener(
      {ModulesFramework(), ModulesNoyau(), ModulesStore(), ModulesModel(), ModulesParametres(),
       ModulesRessources(), ModulesCours(), ModulesRelations(), ModulesGrilles(),
       ModulesControles(), ModulesApp(), ModulesMenu(), ModulesControlesEcrans(),
       ModulesHabillageEcrans(), ModulesListesEcrans(),
       {// The window of the courses not placed draws its columns through
        // the course list.
        {"FicCrsNP", FicCrsNP::Initialiser, FicCrsNP::Finaliser},
        {"FicListeCours", FicListeCours::Initialiser, FicListeCours::Finaliser},
        {"FicPreci", FicPreci::Initialiser, nullptr},
        {"FicAidePlacementCours", FicAidePlacementCours::Initialiser, nullptr},
        // The precisions' choosers open the program's selection pop-up: its
        // module lets it go before the application ends.
        {"FicSelec", FicSelec::Initialiser, FicSelec::Finaliser}}});
}

}  // namespace zem::tests
