#pragma once
// The modules of the page toolbox of the hand-drawn prints.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesPages();

}  // namespace zem
