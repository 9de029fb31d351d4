#pragma once
// The modules of the choice lists of imported records, after those of the
// correspondence rules, in their start order.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesCorrespondancesGEPEcrans();

}  // namespace zem
