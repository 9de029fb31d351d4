#pragma once
// The modules of the core procedures (message box, wait windows, message
// pump), in the order they start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesNoyau();

}  // namespace zem
