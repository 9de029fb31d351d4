#pragma once
// The modules of the main menu's logic library, in their start order.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesMenu();

}  // namespace zem
