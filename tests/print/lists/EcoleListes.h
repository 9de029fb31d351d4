#pragma once
// The school the list prints are tried on: the grids' small school (6A cut
// in halves G1 and G2, 5B, the group "Latin") with two more classes, 4C
// (no head count) and 3D, every class extracted, 6A of 28 pupils, 5B of 24,
// 3D of 30, and the calendars of ranks 1 and 2.

#include <gtest/gtest.h>

#include <cstdint>

#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/resources/classes/WinAffClasse.h"

namespace zem::tests {

struct EcoleListes : EcoleGrilles {
  std::uint32_t c4C = 0, c3D = 0;
  std::uint32_t trimestres = 0, semestres = 0;

  EcoleListes() {
    for (auto [nom, classe] : {std::pair{"4C", &c4C}, std::pair{"3D", &c3D}}) {
      EXPECT_TRUE(WinClasse::CreerClasse(nom));
      *classe = WinClasse::Unite().NumeroCourant();
    }
    for (std::uint32_t c : {c6A, c5B, c4C, c3D})
      EXPECT_TRUE(WinAffClasse::DefinirExtractionClasseDe(c, true));
    for (auto [classe, effectif] : {std::pair{c6A, 28}, std::pair{c5B, 24}, std::pair{c3D, 30}})
      EXPECT_TRUE(WinClasse::ModifierEffectifClasse(classe, effectif));
    trimestres = Calendrier(1, "Trimestres", 0);
    semestres = Calendrier(2, "Semestres", 1);
  }

  // The calendar of a rank, made when the base has none.
  static std::uint32_t Calendrier(std::uint32_t rang, const char* nom, std::uint8_t modele) {
    if (const std::uint32_t k = WinCalendrier::NumeroCalendrierDeRang(rang)) return k;
    EXPECT_TRUE(WinCalendrier::CreerCalendrier(nom, modele, rang));
    return WinCalendrier::Unite().NumeroCourant();
  }
};

}  // namespace zem::tests
