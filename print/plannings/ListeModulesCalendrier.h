#pragma once
// The modules of the school-year calendar's print window; they start after
// the calendar's screens, whose school-year page they give its print.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesImpressionCalendrier();

}  // namespace zem
