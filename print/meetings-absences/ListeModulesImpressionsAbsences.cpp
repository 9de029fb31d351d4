/*
 * Lists the start-up entries of the absence, council and meeting prints, so that the program can
 * initialise them from one table. Each row pairs a module's name with the address of its
 * Initialiser; nothing is initialised while the list is built. The rows' order is the starting
 * order, with the two shared planning modules last.
 */
#include "print/meetings-absences/ListeModulesImpressionsAbsences.h"

#include "print/meetings-absences/FicImpAbsencesClassesCoursNonAssures.h"
#include "print/meetings-absences/FicImpAbsencesProfesseursCoursNonAssures.h"
#include "print/meetings-absences/FicImpAbsencesProfesseursListe.h"
#include "print/meetings-absences/FicImpRecapitulatifRemplacement.h"
#include "print/meetings-absences/FicImpAbsenceStatistique.h"
#include "print/meetings-absences/FicImpConseilAutreParticipant.h"
#include "print/meetings-absences/FicImpConseilCoursNonAssures.h"
#include "print/meetings-absences/FicImpDesiderataParentsEleves.h"
#include "print/meetings-absences/FicImpDesiderataProfesseur.h"
#include "print/meetings-absences/FicImpGrilleRencontreParentsEleves.h"
#include "print/meetings-absences/FicImpGrilleRencontreProfesseur.h"
#include "print/meetings-absences/FicImpListeRencontre.h"
#include "print/meetings-absences/FicImpListeRencontreParentsProfesseur.h"
#include "print/meetings-absences/FicImpPlanningRencontre.h"
#include "print/meetings-absences/FicImpRencontreListeProfesseur.h"
#include "print/plannings/WinImpressionActualisee.h"
#include "print/plannings/WinPrSp1.h"

namespace zem {

// A new print needs both its include above and a row here: without the row its Initialiser is not
// reached through this list, and its form and texts may stay unregistered. The name is a plain
// string that the compiler does not compare with the function beside it, so both must be changed
// together.
std::vector<Modules::TModule> ModulesImpressionsAbsences() {
  // A form may start its own rows' module: FicImpRencontreListeProfesseur::Initialiser calls that
  // of WinImpRencontreListeProfesseur, which therefore has no row here. The third member is null
  // in every row.
  return {
      {"FicImpAbsencesProfesseursListe", FicImpAbsencesProfesseursListe::Initialiser, nullptr},
      {"FicImpAbsencesClassesCoursNonAssures", FicImpAbsencesClassesCoursNonAssures::Initialiser,
       nullptr},
      {"FicImpAbsencesProfesseursCoursNonAssures",
       FicImpAbsencesProfesseursCoursNonAssures::Initialiser, nullptr},
      {"FicImpRecapitulatifRemplacement", FicImpRecapitulatifRemplacement::Initialiser, nullptr},
      {"FicImpAbsenceStatistique", FicImpAbsenceStatistique::Initialiser, nullptr},
      {"FicImpConseilAutreParticipant", FicImpConseilAutreParticipant::Initialiser, nullptr},
      {"FicImpConseilCoursNonAssures", FicImpConseilCoursNonAssures::Initialiser, nullptr},
      {"FicImpRencontreListeProfesseur", FicImpRencontreListeProfesseur::Initialiser, nullptr},
      {"FicImpListeRencontre", FicImpListeRencontre::Initialiser, nullptr},
      {"FicImpListeRencontreParentsProfesseur", FicImpListeRencontreParentsProfesseur::Initialiser, nullptr},
      {"FicImpDesiderataParentsEleves", FicImpDesiderataParentsEleves::Initialiser, nullptr},
      {"FicImpDesiderataProfesseur", FicImpDesiderataProfesseur::Initialiser, nullptr},
      {"FicImpGrilleRencontreProfesseur", FicImpGrilleRencontreProfesseur::Initialiser, nullptr},
      {"FicImpGrilleRencontreParentsEleves", FicImpGrilleRencontreParentsEleves::Initialiser, nullptr},
      {"FicImpPlanningRencontre", FicImpPlanningRencontre::Initialiser, nullptr},
      // The absence planning's texts, for its print once its window opens it.
      {"WinPrSp1", WinPrSp1::Initialiser, nullptr},
      {"WinImpressionActualisee", WinImpressionActualisee::Initialiser, nullptr},
  };
}

}  // namespace zem
