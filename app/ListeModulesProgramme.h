#pragma once
// Every module of the program, in the order they start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesProgramme();

}  // namespace zem
