#pragma once
// The modules of the lists' screens library, in their start order.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesListesEcrans();

}  // namespace zem
