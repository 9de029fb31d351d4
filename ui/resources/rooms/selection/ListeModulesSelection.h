#pragma once
// The module of the rooms list's site chooser, started after the menus' and
// the rooms list's.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesSallesSelection();

}  // namespace zem
