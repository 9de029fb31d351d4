#pragma once
// The modules of the XML exchanges' screens, in the order they start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesModeleObjetXMLEcrans();

}  // namespace zem
