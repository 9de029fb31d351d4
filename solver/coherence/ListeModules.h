#pragma once
// The modules of the coherence checker, in the order they start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesCoherence();

}  // namespace zem
