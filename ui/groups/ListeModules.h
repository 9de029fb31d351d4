#pragma once
// The modules of the division of classes' logic library, in their start
// order.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesGroupes();

}  // namespace zem
