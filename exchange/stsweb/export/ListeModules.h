#pragma once
// The modules of the export of the timetable to STS-Web.

#include <vector>

#include "framework/Modules.h"

namespace zem {
std::vector<Modules::TModule> ModulesExportSTSWeb();
}  // namespace zem
