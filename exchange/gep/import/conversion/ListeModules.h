#pragma once
// The modules of the conversion of the GEP staging tables into the base, in
// their start order, after those of the correspondence rules.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesConversionGEP();

}  // namespace zem
