#pragma once
// The modules of the course sheet's screens library (the rules' modules
// first), in their start order.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesFicheCoursEcrans();

}  // namespace zem
