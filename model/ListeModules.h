#pragma once
// The modules of the table frame, in the order they start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesModel();

}  // namespace zem
