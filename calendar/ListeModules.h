#pragma once
// The modules of the calendar, in the order they start (after the tables').

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesCalendrier();

}  // namespace zem
