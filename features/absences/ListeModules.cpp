#include "features/absences/ListeModules.h"

#include "features/absences/WinAbsen.h"
#include "features/absences/WinRemplacement.h"

namespace zem {

std::vector<Modules::TModule> ModulesAbsences() {
  return {
      {"WinAbsen", WinAbsen::Initialiser, WinAbsen::Finaliser},
      {"WinRemplacement", WinRemplacement::Initialiser, nullptr},
  };
}

}  // namespace zem
