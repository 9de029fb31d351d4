#pragma once
// The modules of the screens of the students and the division of classes,
// in their start order.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesGroupesEcrans();

}  // namespace zem
