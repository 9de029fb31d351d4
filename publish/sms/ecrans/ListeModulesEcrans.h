#pragma once
// The modules of the SMS screens, in the order they start (after the SMS
// logic and the publications' shared screens).

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesSMSEcrans();

}  // namespace zem
