#pragma once
// The modules of the teachers' logic library, in their start order.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesProfesseurs();

}  // namespace zem
