#pragma once
// The modules of the SMS logic, in the order they start (after the e-mails').

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesSMS();

}  // namespace zem
