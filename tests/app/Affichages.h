#pragma once
// Every display of the program's work groups, in their order, by path, with
// its kind of display ('E' timetables, 'P' plannings...; empty when none).

#include <string>
#include <utility>
#include <vector>

#include "app/noyau/WinApplicationZem.h"
#include "app/noyau/WinArborescence.h"
#include "app/noyau/WinArborescenceZEM.h"

namespace zem::tests {

inline std::vector<std::pair<std::string, std::string>> Affichages() {
  std::vector<std::pair<std::string, std::string>> chemins;
  const TGroupesDeTravailZEM* groupes = TApplicationZem::Instance()->GroupesDeTravail();
  for (int g = 0; g < groupes->Nombre(); ++g) {
    auto* groupe = dynamic_cast<TGroupeDeTravail*>(groupes->Element(g));
    for (int o = 0; o < groupe->Onglets().Nombre(); ++o) {
      auto* onglet = dynamic_cast<TOnglet*>(groupe->Onglets().Element(o));
      for (int a = 0; a < onglet->Affichages().Nombre(); ++a) {
        auto* affichage = dynamic_cast<TAffichageZEM*>(onglet->Affichages().Element(a));
        chemins.emplace_back(affichage->Chemin(), affichage->Type ? affichage->Type->Nom : "");
      }
    }
  }
  return chemins;
}

}  // namespace zem::tests
