#include "print/plannings/ListeModulesCalendrier.h"

#include "print/plannings/FicImpCalendrier.h"
#include "print/plannings/FicPrPlanningPoleDisciplinaire.h"

namespace zem {

std::vector<Modules::TModule> ModulesImpressionCalendrier() {
  return {
      {"FicImpCalendrier", FicImpCalendrier::Initialiser, FicImpCalendrier::Finaliser},
      {"FicPrPlanningPoleDisciplinaire", FicPrPlanningPoleDisciplinaire::Initialiser, nullptr},
  };
}

}  // namespace zem
