#pragma once
// The modules of the folder's print windows: the school-year calendar's,
// which start after the calendar's screens, whose school-year page they
// give its print, the disciplinary pole planning's and the absence
// planning's.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesImpressionCalendrier();

}  // namespace zem
