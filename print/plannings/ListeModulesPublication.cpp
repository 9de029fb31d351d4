/*
 * Pairs each of the two publication windows with its opening function and with the
 * LibererParametres that releases its settings at the end.
 */
#include "print/plannings/ListeModulesPublication.h"

#include "print/plannings/FicPrCplHTML.h"
#include "print/plannings/FicPrZEMActualiseHTML.h"

namespace zem {

std::vector<Modules::TModule> ModulesPublicationPlannings() {
  return {{"FicPrZEMActualiseHTML", &FicPrZEMActualiseHTML::Initialiser,
           &FicPrZEMActualiseHTML::LibererParametres},
          {"FicPrCplHTML", &FicPrCplHTML::Initialiser, &FicPrCplHTML::LibererParametres}};
}

}  // namespace zem
