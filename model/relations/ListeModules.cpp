#include "model/relations/ListeModules.h"

#include "model/relations/WinMultiBases.h"
#include "model/relations/WinParametre.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinReseau.h"

namespace zem {

std::vector<Modules::TModule> ModulesRelations() {
  return {
      {"WinMultiBases", &WinMultiBases::Initialiser, &WinMultiBases::Finaliser},
      {"WinReseau", &WinReseau::Initialiser, &WinReseau::Finaliser},
      {"WinPreference", &WinPreference::Initialiser, &WinPreference::Finaliser},
      {"WinJoursOuvres", nullptr, nullptr},
      {"WinParametre", &WinParametre::Initialiser, &WinParametre::Finaliser},
  };
}

}  // namespace zem
