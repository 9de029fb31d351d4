#include "app/ListeModulesApp.h"

#include "app/Traduction.h"

namespace zem {

std::vector<Modules::TModule> ModulesApp() {
  return {
      {"Traduction", nullptr, Traduction::Finaliser},
  };
}

}  // namespace zem
