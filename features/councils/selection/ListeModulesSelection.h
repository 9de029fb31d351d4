#pragma once
// The modules of the councils' screens that sit above the menus' (the
// teacher of the councils' extraction, chosen in the menus' pop-up).

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesConseilsSelection();

}  // namespace zem
