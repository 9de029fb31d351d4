#pragma once
// The modules of the replacements' screens library, in their start order.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesRemplacementsEcrans();

}  // namespace zem
