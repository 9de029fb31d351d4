#pragma once
// The modules of the GEP import window and of the class correspondence
// window, in their start order, after the menus'.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesImportGEPEcrans();

}  // namespace zem
