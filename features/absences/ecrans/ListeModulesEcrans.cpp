/*
 * Gathers the start and stop functions of the absence screens into one table, an entry per screen
 * module holding its name, its Initialiser and its Finaliser.
 */
#include "features/absences/ecrans/ListeModulesEcrans.h"

#include "features/absences/ecrans/FicAssur.h"
#include "features/absences/ecrans/FicGrAbs.h"
#include "features/absences/ecrans/FicGrilleAbsenceClasse.h"
#include "features/absences/ecrans/FicImpAbsencesCoursNonAssures.h"
#include "features/absences/ecrans/FicListeAbsenceClasse.h"
#include "features/absences/ecrans/FicLsAbs.h"
#include "features/absences/ecrans/FicPlAbs.h"
#include "features/absences/ecrans/FicRsAbs.h"
#include "features/absences/ecrans/FicStAbs.h"

namespace zem {

std::vector<Modules::TModule> ModulesAbsencesEcrans() {
  // The last entry has no Finaliser and puts nullptr in that slot, so a loop over this table must
  // test the third field before calling it. The position of an entry matters too, since modules
  // start in this order.
  return {
      {"FicGrAbs", FicGrAbs::Initialiser, FicGrAbs::Finaliser},
      {"FicGrilleAbsenceClasse", FicGrilleAbsenceClasse::Initialiser,
       FicGrilleAbsenceClasse::Finaliser},
      {"FicListeAbsenceClasse", FicListeAbsenceClasse::Initialiser,
       FicListeAbsenceClasse::Finaliser},
      {"FicLsAbs", FicLsAbs::Initialiser, FicLsAbs::Finaliser},
      {"FicPlAbs", FicPlAbs::Initialiser, FicPlAbs::Finaliser},
      {"FicAssur", FicAssur::Initialiser, FicAssur::Finaliser},
      {"FicStAbs", FicStAbs::Initialiser, FicStAbs::Finaliser},
      {"FicRsAbs", FicRsAbs::Initialiser, FicRsAbs::Finaliser},
      {"FicImpAbsencesCoursNonAssures", FicImpAbsencesCoursNonAssures::Initialiser, nullptr},
  };
}

}  // namespace zem
