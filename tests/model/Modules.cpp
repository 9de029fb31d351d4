/*
 * Joins the module lists of the framework, store, model, groups and meetings with two single
 * modules into one vector, through Modules::Concatener.
 */
#include "features/meetings/ListeModules.h"
#include "model/repartition/ListeModules.h"
#include "framework/ListeModules.h"
#include "model/ListeModules.h"
#include "model/courses/ListeModules.h"
#include "model/relations/ListeModules.h"
#include "model/relations/ListeModulesParametres.h"
#include "model/resources/ListeModules.h"
#include "store/ListeModules.h"
#include "support/Principal.h"
#include "framework/noyau/ListeModulesNoyau.h"
#include "print/framework/ImagesBitmap.h"
#include "print/plannings/WinPermanenceEleve.h"
#include "ui/groups/ListeModules.h"

namespace zem::tests {

std::vector<Modules::TModule> ModulesDuTest() {
  // A module reaches the result only by being named here: ImagesBitmap and WinPermanenceEleve come
  // as entries of their own, with a name, an initialiser and a finaliser, where the other modules
  // come in ready lists.
  return Modules::Concatener({ModulesFramework(), ModulesNoyau(), ModulesStore(), ModulesModel(),
                              ModulesParametres(), ModulesRessources(), ModulesCours(),
                              ModulesRelations(), ModulesGroupes(), ModulesServices(),
                              ModulesRencontres(),
                              {{"ImagesBitmap", ImagesBitmap::Initialiser, ImagesBitmap::Finaliser},
                               {"WinPermanenceEleve", WinPermanenceEleve::Initialiser,
                                WinPermanenceEleve::Finaliser}}});
}

}  // namespace zem::tests
