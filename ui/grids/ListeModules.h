#pragma once
// The modules of the timetable grids' logic library, in the order they start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesGrilles();

}  // namespace zem
