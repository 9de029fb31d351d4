#pragma once
// A bench for the rules: a small school built on the test grid (5 days of 10
// places, one place an hour, weeks A odd and B even), the course constraint
// set of the base over it, and one evaluation's values read back place by
// place and week by week.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ModeleDeTest.h"
#include "solver/placement/WinValeursPlaces.h"
#include "solver/placement/constraints/WinDefContraintesCours.h"

namespace zem::tests {

// What a place holds in a week after an evaluation: its value (Imp for
// impossible) and exactly its reasons.
struct Attendu {
  int semaine;
  int place;
  std::int32_t valeur;
  TRaisons raisons = 0;
};

struct BancRegles {
  TModelePlacement m = ModeleDeTest();
  // Week 1 (A) and week 2 (B) are evaluated.
  TIndexSemaines index{S({1, 2})};
  TReserveVI reserve;
  std::unique_ptr<TValeursPlaces> valeurs;
  std::unique_ptr<TJeuDeContraintesCours> jeu;

  // To be called once the model is filled.
  void Preparer() {
    m.Indexer();
    valeurs = std::make_unique<TValeursPlaces>(m.Geometrie, index, reserve);
    jeu = WinDefContraintesCours::CreerJeuDeContraintesCours(m.Geometrie, m, index);
  }
  void Evaluer(std::uint32_t cours, int mode = ModeNormal, TRaisons assouplies = 0,
               TCustomDiagnostics* diagnostics = nullptr) {
    jeu->EvaluerCours(cours, index.Semaines(), mode, *valeurs, assouplies, diagnostics);
  }
  void EvaluerAPlace(std::uint32_t cours, int place, TRaisons assouplies = 0) {
    jeu->EvaluerCoursAPlace(cours, index.Semaines(), place, nullptr, assouplies, *valeurs);
  }
  void Verifier(const std::vector<Attendu>& attendus, const std::string& nom) const {
    for (const Attendu& a : attendus) {
      EXPECT_EQ(valeurs->Valeur(a.semaine, a.place), a.valeur)
          << nom << ": week " << a.semaine << ", place " << a.place;
      EXPECT_EQ(valeurs->Raisons(a.place, Hebdo::Seule(a.semaine)), a.raisons)
          << nom << ": reasons of week " << a.semaine << ", place " << a.place;
    }
  }
  // Every place of a week impossible, or every one possible.
  int NombreImpossibles(int semaine) const {
    int n = 0;
    for (int p = 0; p < m.Geometrie.PlacesParSemaine; ++p)
      if (!valeurs->EstSemainePossible(semaine, p)) ++n;
    return n;
  }
};

}  // namespace zem::tests
