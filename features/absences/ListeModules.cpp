/*
 * Ties the absence modules to the program's start and stop by returning a table with one row per
 * module: its name, its start routine and its end routine.
 */
#include "features/absences/ListeModules.h"

#include "features/absences/WinAbsen.h"
#include "features/absences/WinParco.h"
#include "features/absences/WinAffAbsence.h"
#include "features/absences/WinAffGrAbs.h"
#include "features/absences/WinAssure.h"
#include "features/absences/WinGrilleAbsenceClasse.h"
#include "features/absences/WinImpAbsencesCoursNonAssures.h"
#include "features/absences/WinListeAbsences.h"
#include "features/absences/WinPlAbs.h"
#include "features/absences/WinRemplacement.h"
#include "features/absences/WinResumeAbsence.h"
#include "features/absences/WinStatAbsences.h"

namespace zem {

std::vector<Modules::TModule> ModulesAbsences() {
  // A null third member marks a module that has no end routine, so whoever runs the table must
  // test it before calling. WinAbsen stands first: its start routine sets the displayed weeks and
  // fills the service hooks before the rows below it have their turn. A new module needs its row
  // here, placed after those it relies on.
  return {
      {"WinAbsen", WinAbsen::Initialiser, WinAbsen::Finaliser},
      {"WinParco", WinParco::Initialiser, nullptr},
      {"WinRemplacement", WinRemplacement::Initialiser, nullptr},
      {"WinAffAbsence", WinAffAbsence::Initialiser, WinAffAbsence::Finaliser},
      {"WinPlAbs", WinPlAbs::Initialiser, WinPlAbs::Finaliser},
      {"WinAffGrAbs", WinAffGrAbs::Initialiser, nullptr},
      {"WinGrilleAbsenceClasse", WinGrilleAbsenceClasse::Initialiser, nullptr},
      {"WinListeAbsences", WinListeAbsences::Initialiser, nullptr},
      {"WinAssure", WinAssure::Initialiser, nullptr},
      {"WinStatAbsences", WinStatAbsences::Initialiser, nullptr},
      {"WinResumeAbsence", WinResumeAbsence::Initialiser, nullptr},
      {"WinImpAbsencesCoursNonAssures", WinImpAbsencesCoursNonAssures::Initialiser,
       WinImpAbsencesCoursNonAssures::Finaliser},
  };
}

}  // namespace zem
