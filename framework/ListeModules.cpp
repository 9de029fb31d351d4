#include "framework/ListeModules.h"

namespace zem {

std::vector<Modules::TModule> ModulesFramework() {
  return {};
}

}  // namespace zem
