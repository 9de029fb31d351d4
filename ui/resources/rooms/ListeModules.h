#pragma once
// The modules of the rooms list's logic library, in their start order.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesSalles();

}  // namespace zem
