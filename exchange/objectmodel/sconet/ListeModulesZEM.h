/*
 * Declares the function that returns the ZEM-side module entry.
 */
#pragma once

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesSconetZEM();

}  // namespace zem
