#pragma once
// The modules of the classes list's logic library, in their start order.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesClasses();

}  // namespace zem
