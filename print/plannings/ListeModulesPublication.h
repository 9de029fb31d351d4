#pragma once
// The modules of the publication windows of the actualised timetables and
// of the councils' planning; they start after the print windows they stand
// beside and after the web publication.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesPublicationPlannings();

}  // namespace zem
