#include "model/ListeModules.h"

#include "model/UniteTable.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/relations/WinMultiBases.h"
#include "model/relations/WinParametre.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinReseau.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinDuree.h"

namespace zem {

std::vector<Modules::TModule> ModulesModel() {
  return {
      {"WinMultiBases", &WinMultiBases::Initialiser, &WinMultiBases::Finaliser},
      {"WinTraitement", &WinTraitement::Initialiser, nullptr},
      {"WinTranslation", &WinTranslation::Initialiser, &WinTranslation::Finaliser},
      {"UniteTable", &UniteTable::Initialiser, nullptr},
      {"WinDuree", &WinDuree::Initialiser, nullptr},
      {"WinCivilite", &WinCivilite::Initialiser, &WinCivilite::Finaliser},
      {"WinReseau", &WinReseau::Initialiser, &WinReseau::Finaliser},
      {"WinPreference", &WinPreference::Initialiser, &WinPreference::Finaliser},
      {"WinJoursOuvres", nullptr, nullptr},
      {"WinParametre", &WinParametre::Initialiser, &WinParametre::Finaliser},
  };
}

}  // namespace zem
