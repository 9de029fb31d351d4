#pragma once
// The modules of the meetings' logic library, in their start order.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesRencontres();

}  // namespace zem
