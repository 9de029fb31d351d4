#pragma once
// The modules of the formations' screens, in their start order.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesPrevisionEcrans();

}  // namespace zem
