#pragma once
// The modules of the complex-course editor's rules, in their start order.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesCoursComplexe();

}  // namespace zem
