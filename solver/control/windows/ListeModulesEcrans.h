#pragma once
// The modules of the calculation control's windows, in the order they start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesControleEcrans();

}  // namespace zem
