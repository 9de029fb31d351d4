#pragma once
// The modules of the relation tables and of the declaration of every table,
// in the order they start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesRelations();

}  // namespace zem
