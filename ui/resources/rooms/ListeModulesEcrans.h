#pragma once
// The modules of the rooms list's screens library, in their start order.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesSallesEcrans();

}  // namespace zem
