#include "features/absences/ecrans/ListeModulesEcrans.h"

#include "features/absences/ecrans/FicGrAbs.h"

namespace zem {

std::vector<Modules::TModule> ModulesAbsencesEcrans() {
  return {
      {"FicGrAbs", FicGrAbs::Initialiser, FicGrAbs::Finaliser},
  };
}

}  // namespace zem
