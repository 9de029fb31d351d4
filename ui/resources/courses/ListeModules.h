#pragma once
// The modules of the course list's and course sheet's rules, in their start order.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesFicheCours();

}  // namespace zem
