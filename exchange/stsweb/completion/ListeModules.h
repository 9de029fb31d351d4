#pragma once
// The module of the completions of the STS-Web import runs, after those of
// the engine and of the conversion of the national tables.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesCompletionSTSWeb();

}  // namespace zem
