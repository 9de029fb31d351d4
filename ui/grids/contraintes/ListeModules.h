#pragma once
// The modules of the painted availability grids' logic, in their order of start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesGrillesContraintes();

}  // namespace zem
