#pragma once
// The modules of the e-mails' logic, in the order they start.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesMail();

}  // namespace zem
