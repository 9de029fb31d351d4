#pragma once
// The modules of the prints of the students.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesGroupesImpressions();

}  // namespace zem
