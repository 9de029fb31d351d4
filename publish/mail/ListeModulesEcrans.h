#pragma once
// The modules of the e-mails' screens, in the order they start (after the
// e-mails' logic).

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesMailEcrans();

}  // namespace zem
