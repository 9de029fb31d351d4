#pragma once
// The availability records of an owner as the tests of the painted grids
// compare them: "kind first-last weeks", sorted.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/Domaine.h"
#include "framework/Format.h"
#include "model/courses/WinDisponibilite.h"

namespace zem::tests {

inline std::vector<std::string> Enregistrements(std::uint8_t ga, std::uint32_t n) {
  std::vector<std::string> t;
  WinDisponibilite::ParcourirDisponibilitesArticle(
      ga, n,
      [&](void*) {
        const TDisponibilite& r = *WinDisponibilite::Unite().Tampon();
        std::string s;
        TMethodesDomaine::DomaineEnChaine(r.DomaineDisponibilite, 52, s);
        t.push_back(Format("%d %d-%d ", r.GenreDisponibilite, r.PlaceDebut, r.PlaceFin) + s);
        return false;
      },
      nullptr, true, TypeDomaineHebdomadaire());
  std::sort(t.begin(), t.end());
  return t;
}

}  // namespace zem::tests
