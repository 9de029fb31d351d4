#pragma once
// The modules of the parameters of a base, in the order they start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesParametres();

}  // namespace zem
