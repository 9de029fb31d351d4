#pragma once
// The modules of the absences' logic library, in their start order.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesAbsences();

}  // namespace zem
