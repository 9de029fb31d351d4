#pragma once
// The modules of the meetings' screens library (with those of its logic
// library first), in their start order.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesRencontresEcrans();

}  // namespace zem
