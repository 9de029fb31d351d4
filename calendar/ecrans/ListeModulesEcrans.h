#pragma once
// The modules of the calendar's screens, in the order they start (the
// settings window first, then its pages, which register their tabs in it,
// then the calendar's dialogs).

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesCalendrierEcrans();

}  // namespace zem
