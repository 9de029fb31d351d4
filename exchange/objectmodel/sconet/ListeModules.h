/*
 * Declares the function that returns the SCONET module entries.
 */
#pragma once

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesSconet();

}  // namespace zem
