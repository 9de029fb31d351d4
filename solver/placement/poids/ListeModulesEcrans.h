#pragma once
// The modules of the pedagogical weights display.

#include <vector>

#include "framework/Modules.h"

namespace zem {
std::vector<Modules::TModule> ModulesPoidsEcrans();
}  // namespace zem
