/*
 * Supplies the module table that pairs the editor's rules with their start and stop functions.
 */
#include "ui/resources/complexcourses/ListeModules.h"

#include "ui/resources/complexcourses/WinCoursComplexe.h"

namespace zem {

std::vector<Modules::TModule> ModulesCoursComplexe() {
  return {
      {"WinCoursComplexe", WinCoursComplexe::Initialiser, WinCoursComplexe::Finaliser},
  };
}

}  // namespace zem
