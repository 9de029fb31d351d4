#pragma once
// The modules of the extraction's logic and screens, in their order of start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesExtractionEcrans();

}  // namespace zem
