#pragma once
// The modules of the framework, in the order they start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesFramework();

}  // namespace zem
