#include "ui/grids/contraintes/ListeModules.h"

namespace zem {

// The stroke keeps no state of the program's: nothing to start.
std::vector<Modules::TModule> ModulesGrillesContraintes() { return {}; }

}  // namespace zem
