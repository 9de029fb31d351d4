/*
 * Joins the rules' modules with the screen's own, in that order, so the rules' entry stands ahead
 * of the screen that relies on them.
 */
#include "ui/resources/complexcourses/ListeModulesEcrans.h"

#include "ui/resources/complexcourses/FicCrsCo.h"
#include "ui/resources/complexcourses/ListeModules.h"

namespace zem {

std::vector<Modules::TModule> ModulesCoursComplexeEcrans() {
  return Modules::Concatener({ModulesCoursComplexe(),
                              {
                                  {"FicCrsCo", FicCrsCo::Initialiser, FicCrsCo::Finaliser},
                              }});
}

}  // namespace zem
