#pragma once
// The modules of the dBase files, in the order they start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesDBase();

}  // namespace zem
