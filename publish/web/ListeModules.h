#pragma once
// The modules of the web publication, in the order they start (after the
// model's).

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesWeb();

}  // namespace zem
