#pragma once
// The modules of the print dispatcher.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesPlannings();

}  // namespace zem
