#include "ui/resources/rooms/ListeModulesEcrans.h"

#include "ui/resources/rooms/FicListeSalle.h"

namespace zem {

std::vector<Modules::TModule> ModulesSallesEcrans() {
  return {
      {"FicListeSalle", FicListeSalle::Initialiser, FicListeSalle::Finaliser},
  };
}

}  // namespace zem
