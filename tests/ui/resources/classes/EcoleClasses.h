#pragma once
// The grids' small school (6A cut in halves G1 and G2, 5B, the group
// "Latin") with two more classes, 4C (no headcount) and 3D, every class
// extracted, 6A of 28 pupils, and the two calendars of ranks 1 and 2.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/resources/classes/WinAffClasse.h"

namespace zem::tests {

struct EcoleClasses : EcoleGrilles {
  std::uint32_t c4C = 0, c3D = 0;
  std::uint32_t trimestres = 0, semestres = 0;

  EcoleClasses() {
    EXPECT_TRUE(WinClasse::CreerClasse("4C"));
    c4C = WinClasse::Unite().NumeroCourant();
    EXPECT_TRUE(WinClasse::CreerClasse("3D"));
    c3D = WinClasse::Unite().NumeroCourant();
    for (std::uint32_t c : {c6A, c5B, c4C, c3D})
      EXPECT_TRUE(WinAffClasse::DefinirExtractionClasseDe(c, true));
    EXPECT_TRUE(WinClasse::ModifierEffectifClasse(c6A, 28));
    EXPECT_TRUE(WinClasse::ModifierEffectifClasse(c5B, 24));
    EXPECT_TRUE(WinClasse::ModifierEffectifClasse(c3D, 30));
    trimestres = WinCalendrier::NumeroCalendrierDeRang(1);
    if (trimestres == 0) {
      EXPECT_TRUE(WinCalendrier::CreerCalendrier("Trimestres", 0, 1));
      trimestres = WinCalendrier::Unite().NumeroCourant();
    }
    semestres = WinCalendrier::NumeroCalendrierDeRang(2);
    if (semestres == 0) {
      EXPECT_TRUE(WinCalendrier::CreerCalendrier("Semestres", 1, 2));
      semestres = WinCalendrier::Unite().NumeroCourant();
    }
  }

  // A row as the tests name it: "6A", "6A/G1", "#6ème".
  static std::string Nom(const WinAffClasse::TLigneClasse& l) {
    if (l.GenreLigne == WinAffClasse::LigneNiveau) {
      const std::string& t = l.Cellules[WinAffClasse::ColNiv].Texte;
      return "#" + t.substr(0, t.find(" ("));
    }
    std::string n = WinClasse::Unite().Vue().Si(l.Classe)->Nom.str();
    if (l.Partie != 0) n += "/" + WinPartieDeClasse::Unite().Vue().Si(l.Partie)->Nom.str();
    return n;
  }
  static std::vector<std::string> Noms(WinAffClasse::TSourceClasses& s) {
    s.Actualiser();
    std::vector<std::string> v;
    for (std::uint32_t r = 1; r <= s.Nombre(); ++r) v.push_back(Nom(*s.Ligne(r)));
    return v;
  }
};

}  // namespace zem::tests
