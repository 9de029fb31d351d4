#include "print/meetings-absences/ListeModulesImpressionsAbsences.h"

#include "print/meetings-absences/FicImpAbsencesClassesCoursNonAssures.h"
#include "print/meetings-absences/FicImpAbsencesProfesseursCoursNonAssures.h"
#include "print/meetings-absences/FicImpAbsencesProfesseursListe.h"
#include "print/meetings-absences/FicImpRecapitulatifRemplacement.h"
#include "print/meetings-absences/FicImpAbsenceStatistique.h"
#include "print/meetings-absences/FicImpConseilAutreParticipant.h"
#include "print/meetings-absences/FicImpConseilCoursNonAssures.h"

namespace zem {

std::vector<Modules::TModule> ModulesImpressionsAbsences() {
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
  };
}

}  // namespace zem
