#pragma once
// Every test program gives the modules it starts before its tests run (in
// their order) through this function, defined once per test program.

#include <vector>

#include "framework/Modules.h"

namespace zem::tests {

std::vector<Modules::TModule> ModulesDuTest();

}  // namespace zem::tests
