#pragma once
// The modules of the letters' windows, in the order they start (after the
// letters' logic and the skin).

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesLettresEcrans();

}  // namespace zem
