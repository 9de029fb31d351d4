#include "features/absences/ListeModules.h"

#include "features/absences/WinAbsen.h"

namespace zem {

std::vector<Modules::TModule> ModulesAbsences() {
  return {
      {"WinAbsen", WinAbsen::Initialiser, WinAbsen::Finaliser},
  };
}

}  // namespace zem
