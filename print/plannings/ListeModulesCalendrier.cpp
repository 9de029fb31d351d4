#include "print/plannings/ListeModulesCalendrier.h"

#include "print/plannings/FicImpCalendrier.h"

namespace zem {

std::vector<Modules::TModule> ModulesImpressionCalendrier() {
  return {
      {"FicImpCalendrier", FicImpCalendrier::Initialiser, FicImpCalendrier::Finaliser},
  };
}

}  // namespace zem
