#pragma once
// The modules of the painted availability grids' logic and screens, in their
// order of start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesGrillesContraintesEcrans();

}  // namespace zem
