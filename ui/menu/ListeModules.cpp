/*
 * Gathers into one vector the entries the program needs to start and stop the menu's logic: nine
 * lists that other libraries supply, then eight modules of the menu itself. Each entry written
 * here holds a name, a start function and an end function, or null in the last place. The position
 * in the vector matters, since it is the start order. ModulesMenuEcrans puts the whole result at
 * the head of its own list.
 */
#include "ui/menu/ListeModules.h"

#include "model/repartition/ListeModules.h"
#include "ui/courses/ListeModules.h"
#include "ui/grids/extraction/ListeModules.h"
#include "ui/lists/ListeModules.h"
#include "ui/groups/ListeModules.h"
#include "ui/resources/classes/ListeModules.h"
#include "ui/resources/replacements/ListeModules.h"
#include "ui/resources/rooms/ListeModules.h"
#include "ui/resources/teachers/ListeModules.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/menu/WinCommandesServices.h"
#include "ui/menu/WinLibererSalles.h"
#include "ui/menu/WinSourcesPublipostage.h"
#include "ui/menu/WinMenus.h"
#include "ui/menu/WinModifierEtatCours.h"
#include "ui/menu/WinSaisieRessources.h"
#include "ui/menu/WinSelec.h"

namespace zem {

// A module that relies on another at its start must stand after it. The menu's own modules close
// the list, so the services, extraction, lists, rooms, groups, classes, replacements and teachers
// come before them. The functions are named here, not called: building the vector starts nothing
// in the modules written out below.
std::vector<Modules::TModule> ModulesMenu() {
  // WinSelec and WinSourcesPublipostage give an end function; the six other modules written here
  // pass null because they have none to run. A new module takes the same three values, with its
  // name spelled like its namespace.
  return Modules::Concatener({ModulesServices(),
                              ModulesExtraction(),
                              ModulesListes(),
                              ModulesSalles(),
                              ModulesCommandesCours(),
                              ModulesGroupes(),
                              ModulesClasses(),
                              ModulesRemplacements(),
                              ModulesProfesseurs(),
                              {
                                  {"WinMenus", WinMenus::Initialiser, nullptr},
                                  {"WinSelec", WinSelec::Initialiser, WinSelec::Finaliser},
                                  {"WinCommandesMenus", WinCommandesMenus::Initialiser, nullptr},
                                  {"WinCommandesServices", WinCommandesServices::Initialiser, nullptr},
                                  {"WinLibererSalles", WinLibererSalles::Initialiser, nullptr},
                                  {"WinSourcesPublipostage", WinSourcesPublipostage::Initialiser,
                                   WinSourcesPublipostage::Finaliser},
                                  {"WinModifierEtatCours", WinModifierEtatCours::Initialiser,
                                   nullptr},
                                  {"WinSaisieRessources", WinSaisieRessources::Initialiser, nullptr},
                              }});
}

}  // namespace zem
