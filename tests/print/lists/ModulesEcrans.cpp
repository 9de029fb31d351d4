/*
 * Gathers into one list the modules that the tests of the list prints run with. Most come as ready
 * lists, one for each part of the program, and Modules::Concatener joins them. Four screens of the
 * courses part are named one by one, each with the function that starts it and the one that ends
 * it.
 */
#include "app/noyau/ListeModulesApp.h"
#include "framework/ListeModules.h"
#include "framework/controles/ListeModules.h"
#include "framework/noyau/ListeModulesNoyau.h"
#include "model/ListeModules.h"
#include "model/courses/ListeModules.h"
#include "model/relations/ListeModules.h"
#include "model/relations/ListeModulesParametres.h"
#include "model/resources/ListeModules.h"
#include "print/framework/ListeModules.h"
#include "print/lists/ListeModulesImpressions.h"
#include "solver/placement/poids/ListeModulesEcrans.h"
#include "ui/courses/FicAffContrainteClasse.h"
#include "ui/courses/FicCntMa.h"
#include "ui/courses/FicContrainteMatiereClasse.h"
#include "ui/courses/WinCntMatiere.h"
#include "store/ListeModules.h"
#include "support/ApplicationEcrans.h"
#include "support/Principal.h"
#include "ui/controls/ListeModulesEcrans.h"
#include "ui/grids/ListeModules.h"
#include "ui/lists/ListeModules.h"
#include "ui/lists/ListeModulesEcrans.h"
#include "ui/menu/ListeModules.h"
#include "ui/resources/classes/ListeModules.h"
#include "ui/resources/rooms/ListeModules.h"
#include "ui/resources/teachers/ListeModules.h"
#include "ui/skin/ListeModulesEcrans.h"

namespace zem::tests {

std::vector<Modules::TModule> ModulesDuTest() {
  // Called for its effect alone, before any of the lists below is asked for. Keep it first, so
  // that the application is set up by the time the modules are gathered.
  ApplicationEcrans();
  // The framework, store and model lists are given ahead of most screens and prints, and the four
  // single modules close the list. Those four share one inner brace, which makes them a list like
  // the others. A module added there needs its own braces, with its name, Initialiser and
  // Finaliser in that order.
  return Modules::Concatener({ModulesFramework(), ModulesNoyau(), ModulesStore(), ModulesModel(),
                              ModulesParametres(), ModulesRessources(), ModulesCours(),
                              ModulesRelations(), ModulesGrilles(), ModulesControles(),
                              ModulesApp(), ModulesMenu(), ModulesListes(), ModulesControlesEcrans(),
                              ModulesHabillageEcrans(), ModulesListesEcrans(), ModulesSalles(),
                              ModulesProfesseurs(), ModulesClasses(), ModulesImpression(), ModulesImpressionsListes(),
                              ModulesPoidsEcrans(),
                              {{"WinCntMatiere", WinCntMatiere::Initialiser, WinCntMatiere::Finaliser},
                               {"FicCntMa", FicCntMa::Initialiser, FicCntMa::Finaliser},
                               {"FicContrainteMatiereClasse", FicContrainteMatiereClasse::Initialiser,
                                FicContrainteMatiereClasse::Finaliser},
                               {"FicAffContrainteClasse", FicAffContrainteClasse::Initialiser,
                                FicAffContrainteClasse::Finaliser}}});
}

}  // namespace zem::tests
