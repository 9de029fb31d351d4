#pragma once
// The modules of the forecast's prints, in their start order.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesPrevisionImpressions();

}  // namespace zem
