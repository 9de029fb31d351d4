#include "ui/resources/classes/ListeModules.h"

#include "ui/resources/classes/WinAffClasse.h"

namespace zem {

std::vector<Modules::TModule> ModulesClasses() {
  return {
      {"WinAffClasse", WinAffClasse::Initialiser, nullptr},
  };
}

}  // namespace zem
