/*
 * Builds the table that pairs the name of each parameter module with its start and stop functions,
 * one row per module.
 */
#include "model/relations/ListeModulesParametres.h"

#include "model/relations/Horaires.h"
#include "model/relations/ImageBitmap.h"
#include "model/relations/WinDemiP.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinLogoEtablissement.h"
#include "model/relations/WinMultiBases.h"
#include "model/relations/WinParametre.h"
#include "model/relations/WinParametresGrille.h"
#include "model/relations/WinPreference.h"

namespace zem {

std::vector<Modules::TModule> ModulesParametres() {
  // A null function marks a step that the module does not have: WinJoursOuvres holds a place in
  // the order with neither function, and WinParametresGrille has no stop function. Moving a row
  // changes when its module starts relative to the others.
  return {
      {"WinMultiBases", &WinMultiBases::Initialiser, &WinMultiBases::Finaliser},
      {"ImageBitmap", &ImageBitmap::Initialiser, &ImageBitmap::Finaliser},
      {"WinLogoEtablissement", &WinLogoEtablissement::Initialiser,
       &WinLogoEtablissement::Finaliser},
      {"WinPreference", &WinPreference::Initialiser, &WinPreference::Finaliser},
      {"WinDemiP", &WinDemiP::Initialiser, &WinDemiP::Finaliser},
      {"WinDomaine", &WinDomaine::Initialiser, &WinDomaine::Finaliser},
      {"WinJoursOuvres", nullptr, nullptr},
      {"WinParametre", &WinParametre::Initialiser, &WinParametre::Finaliser},
      {"WinParametresGrille", &WinParametresGrille::Initialiser, nullptr},
      {"Horaires", &Horaires::Initialiser, &Horaires::Finaliser},
  };
}

}  // namespace zem
