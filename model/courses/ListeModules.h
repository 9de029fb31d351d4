#pragma once
// The modules of the course tables, in the order they start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesCours();

}  // namespace zem
