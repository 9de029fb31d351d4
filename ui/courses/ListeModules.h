#pragma once
// The modules of the course commands' logic, in their order of start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesCommandesCours();

}  // namespace zem
