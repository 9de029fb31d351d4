#pragma once
// The modules of the planning display, in their order of start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesPlanningEcrans();

}  // namespace zem
