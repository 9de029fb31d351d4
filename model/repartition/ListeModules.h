#pragma once
// The modules of the teaching services' logic library, in their start
// order.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesServices();

}  // namespace zem
