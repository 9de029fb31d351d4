#pragma once
// The modules of the calendar's dialogs.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesCalendrierEcrans();

}  // namespace zem
