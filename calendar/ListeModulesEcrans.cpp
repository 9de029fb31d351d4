#include "calendar/ListeModulesEcrans.h"

#include "calendar/FicChangementDate.h"
#include "calendar/FicChoixDatesAcademie.h"

namespace zem {

std::vector<Modules::TModule> ModulesCalendrierEcrans() {
  return {
      {"FicChangementDate", FicChangementDate::Initialiser, nullptr},
      {"FicChoixDatesAcademie", FicChoixDatesAcademie::Initialiser, nullptr},
  };
}

}  // namespace zem
