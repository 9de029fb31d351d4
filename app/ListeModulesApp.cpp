#include "app/ListeModulesApp.h"

namespace zem {

std::vector<Modules::TModule> ModulesApp() { return {}; }

}  // namespace zem
