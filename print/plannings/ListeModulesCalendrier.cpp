/*
 * Builds the start-up list of three print modules, pairing each name with its functions; only
 * FicImpCalendrier has a closing one, the others give null.
 */
#include "print/plannings/ListeModulesCalendrier.h"

#include "print/plannings/FicImpCalendrier.h"
#include "print/plannings/FicPrPlanningPoleDisciplinaire.h"
#include "print/plannings/FicPrPln.h"

namespace zem {

std::vector<Modules::TModule> ModulesImpressionCalendrier() {
  return {
      {"FicImpCalendrier", FicImpCalendrier::Initialiser, FicImpCalendrier::Finaliser},
      {"FicPrPlanningPoleDisciplinaire", FicPrPlanningPoleDisciplinaire::Initialiser, nullptr},
      {"FicPrPln", FicPrPln::Initialiser, nullptr},
  };
}

}  // namespace zem
