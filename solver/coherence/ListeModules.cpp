/*
 * Returns the start-up list by value, a fresh vector with one entry each call.
 */
#include "solver/coherence/ListeModules.h"

#include "solver/coherence/WinCoherenceInterpretation.h"

namespace zem {

std::vector<Modules::TModule> ModulesCoherence() {
  return {
      {"WinCoherenceInterpretation", &WinCoherenceInterpretation::Initialiser, nullptr},
  };
}

}  // namespace zem
