#pragma once
// The modules of the hand-drawn prints' printer, destination and toolbox.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesDessin();

}  // namespace zem
