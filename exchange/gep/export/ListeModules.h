#pragma once
// The modules of the files written back to GEP, in the order they start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesExportGEP();

}  // namespace zem
