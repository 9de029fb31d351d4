/*
 * Lists the coherence windows' modules with their start-up functions; the entries' order is the
 * start order, and the last field is null as no closing function is given.
 */
#include "solver/coherence/windows/ListeModulesEcrans.h"

#include "solver/coherence/windows/FicCoherenceBase.h"
#include "solver/coherence/windows/FicCoherenceVariable.h"
#include "solver/coherence/windows/FicIndisponibilites.h"

namespace zem {

std::vector<Modules::TModule> ModulesCoherenceEcrans() {
  return {
      {"FicIndisponibilites", &FicIndisponibilites::Initialiser, nullptr},
      {"FicCoherenceVariable", &FicCoherenceVariable::Initialiser, nullptr},
      {"FicCoherenceBase", &FicCoherenceBase::Initialiser, nullptr},
  };
}

}  // namespace zem
