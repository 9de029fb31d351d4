#pragma once
// The modules of the absences' screens, in the order they start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesAbsencesEcrans();

}  // namespace zem
