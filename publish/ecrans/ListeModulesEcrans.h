#pragma once
// The modules of the screens the publications share (the period frame), in
// the order they start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesPublicationEcrans();

}  // namespace zem
