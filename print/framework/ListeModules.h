#pragma once
// The modules of the print layer.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesImpression();

}  // namespace zem
