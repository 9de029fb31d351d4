#pragma once
// The modules of the exchanges with the national staff-and-services file.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesSTSWeb();

}  // namespace zem
