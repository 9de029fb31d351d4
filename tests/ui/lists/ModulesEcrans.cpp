/*
 * Builds the list of modules the list-screen tests run with, by joining the lists of the layers,
 * framework and store first and screens later, with six constraint modules of the courses screens
 * added one by one at the end. An entry gives a name, an initialiser and a finaliser.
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
#include "ui/courses/FicAffContrainteClasse.h"
#include "ui/courses/FicCntMa.h"
#include "ui/courses/FicContrainteMatiereClasse.h"
#include "ui/courses/FicSaisieRapideContrainte.h"
#include "ui/courses/FicSaisieRapideContrainteClasse.h"
#include "ui/courses/WinCntMatiere.h"
#include "ui/grids/ListeModules.h"
#include "ui/lists/ListeModules.h"
#include "ui/lists/ListeModulesEcrans.h"
#include "ui/skin/ListeModulesEcrans.h"

namespace zem::tests {

std::vector<Modules::TModule> ModulesDuTest() {
  // Runs before any module list is asked for, so what it sets up is there before an initialiser
  // can be called.
  ApplicationEcrans();
  // The inner braces make one more list of modules, for those named singly. Two of them pass
  // nullptr as finaliser, so code walking the result must accept an entry with nothing to
  // finalise.
  return Modules::Concatener(
      {ModulesFramework(),
       ModulesNoyau(),
       ModulesStore(),
       ModulesModel(),
       ModulesParametres(),
       ModulesRessources(),
       ModulesCours(),
       ModulesRelations(),
       ModulesGrilles(),
       ModulesControles(),
       ModulesApp(),
       ModulesListes(),
       ModulesControlesEcrans(),
       ModulesHabillageEcrans(),
       ModulesListesEcrans(),
       {{"WinCntMatiere", WinCntMatiere::Initialiser, WinCntMatiere::Finaliser},
        {"FicCntMa", FicCntMa::Initialiser, FicCntMa::Finaliser},
        {"FicContrainteMatiereClasse", FicContrainteMatiereClasse::Initialiser,
         FicContrainteMatiereClasse::Finaliser},
        {"FicSaisieRapideContrainte", FicSaisieRapideContrainte::Initialiser, nullptr},
        {"FicSaisieRapideContrainteClasse", FicSaisieRapideContrainteClasse::Initialiser,
         nullptr},
        {"FicAffContrainteClasse", FicAffContrainteClasse::Initialiser,
         FicAffContrainteClasse::Finaliser}}});
}

}  // namespace zem::tests
