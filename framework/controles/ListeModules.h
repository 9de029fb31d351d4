#pragma once
// The modules of the controls' logic library, in the order they start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesControles();

}  // namespace zem
