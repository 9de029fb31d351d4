#include "calendar/ListeModulesEcrans.h"

#include "calendar/FicChangementDate.h"

namespace zem {

std::vector<Modules::TModule> ModulesCalendrierEcrans() {
  return {
      {"FicChangementDate", FicChangementDate::Initialiser, nullptr},
  };
}

}  // namespace zem
