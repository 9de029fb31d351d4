#pragma once
// The modules of the timetable grids' windows, in their order of start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesGrillesEcrans();

}  // namespace zem
