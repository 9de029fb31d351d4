#pragma once
// The modules of the resource tables, in the order they start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesRessources();

}  // namespace zem
