#pragma once
// The modules of the object data model, in the order they start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesModeleObjet();

}  // namespace zem
