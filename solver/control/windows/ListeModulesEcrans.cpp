#include "solver/control/windows/ListeModulesEcrans.h"

#include "solver/control/windows/FicDiagnoBase.h"

namespace zem {

std::vector<Modules::TModule> ModulesControleEcrans() {
  return {
      {"FicDiagnoBase", &FicDiagnoBase::Initialiser, nullptr},
  };
}

}  // namespace zem
