#pragma once
// The modules of the teachers list's screens library, in their start order.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesProfesseursEcrans();

}  // namespace zem
