#pragma once
// The modules of the correspondence with the imported records, in the order
// they start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesCorrespondancesGEP();

}  // namespace zem
