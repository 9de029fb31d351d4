#pragma once
// The modules of the classes list's screens library, in their start order.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesClassesEcrans();

}  // namespace zem
