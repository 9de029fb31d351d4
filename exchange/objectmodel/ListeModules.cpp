#include "exchange/objectmodel/ListeModules.h"

namespace zem {

std::vector<Modules::TModule> ModulesModeleObjet() { return {}; }

}  // namespace zem
