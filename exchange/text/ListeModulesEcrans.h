#pragma once
// The modules of the text import's window, in the order they start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesEchangeTexteEcrans();

}  // namespace zem
