/*
 * Supplies the modules a test program of the plannings needs, by readying the application and then
 * joining the lists of each layer, from the framework and the store up to the pages and plannings,
 * into one vector.
 */
#include "features/meetings/ListeModules.h"
#include "framework/ListeModules.h"
#include "framework/noyau/ListeModulesNoyau.h"
#include "model/ListeModules.h"
#include "model/courses/ListeModules.h"
#include "model/relations/ListeModules.h"
#include "model/relations/ListeModulesParametres.h"
#include "model/repartition/ListeModules.h"
#include "model/resources/ListeModules.h"
#include "print/framework/ListeModulesDessin.h"
#include "print/framework/ListeModulesPages.h"
#include "print/plannings/ListeModulesPlannings.h"
#include "print/plannings/WinPrSp1.h"
#include "store/ListeModules.h"
#include "support/ApplicationEcrans.h"
#include "support/Principal.h"
#include "ui/grids/ListeModules.h"
#include "ui/groups/ListeModules.h"

namespace zem::tests {

// ModulesFenetres.cpp defines the same function, so a program can link only one of the two.
std::vector<Modules::TModule> ModulesDuTest() {
  ApplicationEcrans();
  // WinPrSp1 has no list of its own here: it is added last, as a single entry with an initialiser
  // and a null third member.
  return Modules::Concatener({ModulesFramework(), ModulesNoyau(), ModulesStore(), ModulesModel(),
                              ModulesParametres(), ModulesRessources(), ModulesCours(),
                              ModulesRelations(), ModulesGroupes(), ModulesServices(),
                              ModulesRencontres(), ModulesGrilles(), ModulesDessin(),
                              ModulesPages(), ModulesPlannings(),
                              {{"WinPrSp1", WinPrSp1::Initialiser, nullptr}}});
}

}  // namespace zem::tests
