#pragma once
// The modules of the text import and export, in the order they start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesEchangeTexte();

}  // namespace zem
