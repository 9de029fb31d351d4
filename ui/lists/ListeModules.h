#pragma once
// The modules of the lists' logic library, in their start order.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesListes();

}  // namespace zem
