/*
 * Supplies the table from which the course command modules are started, one row per module with
 * its name, its start function and its end function, the order of the rows being the order of
 * start.
 */
#include "ui/courses/ListeModules.h"

#include "ui/courses/WinAffCours.h"
#include "ui/courses/WinAffCoursCellules.h"
#include "ui/courses/WinAffCoursCreation.h"
#include "ui/courses/WinCreationCours.h"
#include "ui/courses/WinDetailExport.h"
#include "ui/courses/WinEdite.h"
#include "ui/courses/WinTrans.h"
#include "ui/courses/WinAffCoursModification.h"
#include "ui/courses/WinEtatCours.h"
#include "ui/courses/WinGroup.h"
#include "ui/courses/WinPreci.h"
#include "ui/courses/WinTraiterCours.h"

namespace zem {

// A null third field marks a module that has nothing to undo at the end. WinAffCoursCreation is
// the one row whose start function lies in another module's namespace, WinAffCours, so its name
// and its function do not match as the others do.
std::vector<Modules::TModule> ModulesCommandesCours() {
  return {
      {"WinAffCours", WinAffCours::Initialiser, WinAffCours::Finaliser},
      {"WinAffCoursCellules", WinAffCoursCellules::Initialiser, nullptr},
      {"WinTraiterCours", WinTraiterCours::Initialiser, nullptr},
      {"WinEtatCours", WinEtatCours::Initialiser, nullptr},
      {"WinAffCoursModification", WinAffCoursModification::Initialiser,
       WinAffCoursModification::Finaliser},
      {"WinPreci", WinPreci::Initialiser, WinPreci::Finaliser},
      {"WinAffCoursCreation", WinAffCours::InitialiserCreation, nullptr},
      {"WinCreationCours", WinCreationCours::Initialiser, WinCreationCours::Finaliser},
      {"WinTrans", WinTrans::Initialiser, WinTrans::Finaliser},
      {"WinEdite", WinEdite::Initialiser, WinEdite::Finaliser},
      {"WinDetailExport", WinDetailExport::Initialiser, nullptr},
      {"WinGroup", WinGroup::Initialiser, WinGroup::Finaliser},
  };
}

}  // namespace zem
