#pragma once
// The modules of the prints of the services and of the distribution.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesServicesImpressions();

}  // namespace zem
