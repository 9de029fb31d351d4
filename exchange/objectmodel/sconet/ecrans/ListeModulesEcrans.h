#pragma once
// The modules of the students database's import dialog, in their start
// order, after the menus'.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesSconetEcrans();

}  // namespace zem
