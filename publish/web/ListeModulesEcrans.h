#pragma once
// The modules of the web publication's screens, in the order they start
// (after the publication's logic and the print windows).

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesWebEcrans();

}  // namespace zem
