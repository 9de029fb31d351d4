/*
 * Extends the table of ModulesFicheCours with the three screen modules, giving one list.
 */
#include "ui/resources/courses/ListeModulesEcrans.h"

#include "ui/resources/courses/FicAffCoursDeRessource.h"
#include "ui/resources/courses/FicNomGroupe.h"
#include "ui/resources/courses/FicRubri.h"
#include "ui/resources/courses/ListeModules.h"

namespace zem {

std::vector<Modules::TModule> ModulesFicheCoursEcrans() {
  // The rules' entries come first, so they keep their place ahead of the screens that use them; a
  // null marks a module without an end function.
  return Modules::Concatener({ModulesFicheCours(),
                              {
                                  {"FicRubri", FicRubri::Initialiser, FicRubri::Finaliser},
                                  {"FicNomGroupe", FicNomGroupe::Initialiser, nullptr},
                                  {"FicAffCoursDeRessource", FicAffCoursDeRessource::Initialiser, nullptr},
                              }});
}

}  // namespace zem
