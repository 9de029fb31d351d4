#pragma once
// The modules of the coherence checker's windows, in the order they start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesCoherenceEcrans();

}  // namespace zem
