#include "app/noyau/ListeModulesApp.h"
#include "exchange/gep/import/ListeModules.h"
#include "exchange/gep/import/conversion/ListeModules.h"
#include "exchange/gep/import/ecrans/ListeModulesEcrans.h"
#include "exchange/gep/screens/ListeModules.h"
#include "exchange/gep/screens/ecrans/ListeModulesEcrans.h"
#include "framework/ListeModules.h"
#include "framework/noyau/ListeModulesNoyau.h"
#include "model/ListeModules.h"
#include "model/courses/ListeModules.h"
#include "model/relations/ListeModules.h"
#include "model/relations/ListeModulesParametres.h"
#include "model/repartition/ListeModules.h"
#include "model/resources/ListeModules.h"
#include "store/ListeModules.h"
#include "support/Principal.h"
#include "ui/menu/FicSelec.h"
#include "ui/store/FicSaisieEtablissement.h"
#include "ui/menu/WinSelec.h"

namespace zem::tests {

std::vector<Modules::TModule> ModulesDuTest() {
  return Modules::Concatener({ModulesFramework(), ModulesNoyau(), ModulesStore(), ModulesModel(),
                              ModulesParametres(), ModulesRessources(), ModulesCours(),
                              ModulesRelations(), ModulesServices(),
                              // The class correspondence chooses its classes in the
                              // program's selection pop-up, which runs in the program's
                              // application; the tree's hooks are given by the GEP
                              // modules after it.
                              ModulesApp(), ModulesEchangeGEP(),
                              ModulesCorrespondancesGEP(), ModulesCorrespondancesGEPEcrans(),
                              ModulesConversionGEP(), ModulesImportGEPEcrans(),
                              {{"WinSelec", WinSelec::Initialiser, WinSelec::Finaliser},
                               // The establishment dialog's texts, which the second
                               // base's import window shows.
                               {"FicSaisieEtablissement", FicSaisieEtablissement::Initialiser, nullptr},
                               {"FicSelec", FicSelec::Initialiser, FicSelec::Finaliser}}});
}

}  // namespace zem::tests
