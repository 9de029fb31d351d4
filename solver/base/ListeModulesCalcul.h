#pragma once
// The modules of the calculation control that work on the current base, in
// the order they start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesControleCalcul();

}  // namespace zem
