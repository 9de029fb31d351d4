#pragma once
// The modules of the calculation control's displays of the main window.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesControleAffichages();

}  // namespace zem
