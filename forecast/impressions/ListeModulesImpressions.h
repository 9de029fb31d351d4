#pragma once
// The modules of the forecast's prints.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesPrevisionImpressions();

}  // namespace zem
