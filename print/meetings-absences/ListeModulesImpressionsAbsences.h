#pragma once
// The modules of the absences' and councils' prints, in the order they start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesImpressionsAbsences();

}  // namespace zem
