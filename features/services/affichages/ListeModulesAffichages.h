#pragma once
// The modules of the distribution's displays of the main window.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesServicesAffichages();

}  // namespace zem
