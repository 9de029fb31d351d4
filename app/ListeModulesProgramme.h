#pragma once
// Every module of the program, in the order they start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

// The modules of the application folder's screens library.
std::vector<Modules::TModule> ModulesAppEcrans();
std::vector<Modules::TModule> ModulesProgramme();

}  // namespace zem
