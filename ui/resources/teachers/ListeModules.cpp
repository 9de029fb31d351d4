#include "ui/resources/teachers/ListeModules.h"

#include "ui/resources/teachers/WinAffProfesseur.h"

namespace zem {

std::vector<Modules::TModule> ModulesProfesseurs() {
  return {
      {"WinAffProfesseur", WinAffProfesseur::Initialiser, nullptr},
  };
}

}  // namespace zem
