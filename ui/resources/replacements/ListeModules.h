#pragma once
// The modules of the replacements' logic library, in their start order.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesRemplacements();

}  // namespace zem
