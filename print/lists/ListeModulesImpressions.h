#pragma once
// The modules of the list prints.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesImpressionsListes();

}  // namespace zem
