#pragma once
// The module of the GEP export wizard, after the menus'.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesExportGEPEcrans();

}  // namespace zem
