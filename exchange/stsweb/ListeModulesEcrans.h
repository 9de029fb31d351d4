#pragma once
// The modules of the screens of the exchanges with the national
// staff-and-services file.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesSTSWebEcrans();

}  // namespace zem
