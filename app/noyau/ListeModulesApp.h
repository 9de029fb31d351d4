#pragma once
// The modules of the application folder's logic library, in the order they
// start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesApp();

}  // namespace zem
