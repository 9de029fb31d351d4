#pragma once
// The modules of the XML exchanges over the object data model, in the order they start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesModeleObjetXML();

}  // namespace zem
