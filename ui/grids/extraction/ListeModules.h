#pragma once
// The modules of the extraction's logic, in their order of start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesExtraction();

}  // namespace zem
