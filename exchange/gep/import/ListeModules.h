#pragma once
// The modules of the GEP reading, in the order they start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesGEP();

}  // namespace zem
