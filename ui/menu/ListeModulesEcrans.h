#pragma once
// The modules of the main menu's screens library, after those of its logic
// library, in their start order.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesMenuEcrans();

}  // namespace zem
