#pragma once
// The modules of the complex-course editor with its screen, in their start order.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesCoursComplexeEcrans();

}  // namespace zem
