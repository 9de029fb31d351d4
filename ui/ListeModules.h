#pragma once
// The modules of the user-interface folder, in the order they start: those of
// the logic library (ModulesUi) and those of the screens library
// (ModulesUiEcrans, in ui/ListeModulesEcrans.cpp).

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesUi();
std::vector<Modules::TModule> ModulesUiEcrans();

}  // namespace zem
