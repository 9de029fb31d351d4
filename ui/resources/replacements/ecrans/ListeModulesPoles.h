#pragma once
// The modules of the disciplinary poles' screens, started after the menus'
// (their pop-up chooses the coordinator and the teachers of a pole).

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesPolesEcrans();

}  // namespace zem
