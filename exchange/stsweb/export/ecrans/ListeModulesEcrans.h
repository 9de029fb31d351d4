#pragma once
// The module of the export to STS-Web without the wizard, after the menus'.

#include <vector>

#include "framework/Modules.h"

namespace zem {

std::vector<Modules::TModule> ModulesExportSTSWebEcrans();

}  // namespace zem
