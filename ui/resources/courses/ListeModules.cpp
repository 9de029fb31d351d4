/*
 * Gives the start-up table of the course list's and course sheet's rules: each entry pairs a name
 * with its start and end functions, null where none runs.
 */
#include "ui/resources/courses/ListeModules.h"

#include "ui/resources/courses/WinAffCoursDeRessource.h"
#include "ui/resources/courses/WinFicheCours.h"
#include "ui/resources/courses/WinListeCours.h"

namespace zem {

std::vector<Modules::TModule> ModulesFicheCours() {
  return {
      {"WinListeCours", WinListeCours::Initialiser, WinListeCours::Finaliser},
      {"WinFicheCours", WinFicheCours::Initialiser, WinFicheCours::Finaliser},
      {"WinAffCoursDeRessource", WinAffCoursDeRessource::Initialiser, nullptr},
  };
}

}  // namespace zem
