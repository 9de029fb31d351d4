#pragma once
// The modules of the GEP imports, in the order they start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesEchangeGEP();

}  // namespace zem
