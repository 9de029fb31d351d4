#pragma once
// The modules of the skinned controls and dialogs, in the order they start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesHabillageEcrans();

}  // namespace zem
