/*
 * Gathers the start and stop functions of the course units into one list of modules, returned by
 * value, with the course list operations in last place.
 */
#include "model/courses/ListeModules.h"

#include "model/courses/ListeCoursOperations.h"
#include "model/courses/WinAffPeriodeCalendrier.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDispo.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/courses/WinRubri.h"

namespace zem {

// The rows stand in start order, so a new unit goes after those it relies on when it starts.
// WinCours fills two rows, its own functions and then those of its forms. A null last member
// stands where a unit gives no function to run at the end.
std::vector<Modules::TModule> ModulesCours() {
  return {
      {"WinFrequence", &WinFrequence::Initialiser, nullptr},
      {"WinAlternance", &WinAlternance::Initialiser, &WinAlternance::Finaliser},
      {"WinPeriode", &WinPeriode::Initialiser, &WinPeriode::Finaliser},
      {"WinAffPeriodeCalendrier", &WinAffPeriodeCalendrier::Initialiser,
       &WinAffPeriodeCalendrier::Finaliser},
      {"WinCours", &WinCours::Initialiser, &WinCours::Finaliser},
      {"WinCoursFormes", &WinCours::InitialiserFormes, &WinCours::FinaliserFormes},
      {"WinRelationCoursRessource", &WinRelationCoursRessource::Initialiser,
       &WinRelationCoursRessource::Finaliser},
      {"WinDisponibilite", &WinDisponibilite::Initialiser, &WinDisponibilite::Finaliser},
      {"WinDispo", &WinDispo::Initialiser, nullptr},
      {"WinRubri", &WinRubri::Initialiser, &WinRubri::Finaliser},
      {"ListeCoursOperations", &ListeCoursOperations::Initialiser, nullptr},
  };
}

}  // namespace zem
