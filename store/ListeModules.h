#pragma once
// The modules of the store, in the order they start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesStore();

}  // namespace zem
