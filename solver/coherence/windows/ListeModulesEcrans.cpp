#include "solver/coherence/windows/ListeModulesEcrans.h"

#include "solver/coherence/windows/FicCoherenceBase.h"
#include "solver/coherence/windows/FicCoherenceVariable.h"

namespace zem {

std::vector<Modules::TModule> ModulesCoherenceEcrans() {
  return {
      {"FicCoherenceVariable", &FicCoherenceVariable::Initialiser, nullptr},
      {"FicCoherenceBase", &FicCoherenceBase::Initialiser, nullptr},
  };
}

}  // namespace zem
