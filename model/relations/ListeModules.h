#pragma once
// The modules of the relation and parameter tables, in the order they start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesRelations();

}  // namespace zem
