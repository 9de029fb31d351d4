#pragma once
// The modules of the store's dialogs, in the order they start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesStoreEcrans();

}  // namespace zem
