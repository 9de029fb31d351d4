#pragma once
// The modules of the GEP imports.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesEchangeGEP();

}  // namespace zem
