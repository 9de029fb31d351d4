// Cost of the associations and of the heap: filling an association with and
// without its value index, reading it, and pushing and taking candidates.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "bench/support/TailleBanc.h"
#include "framework/Associations.h"
#include "framework/Tas.h"

static void AssocierCardinaux(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool parValeur = state.range(1) != 0;
  for (auto _ : state) {
    // Seeded again at each pass, so every pass, with or without the value index, receives the same
    // keys in the same order.
    std::mt19937 alea(7);
    zem::TAssociationCardinalCardinal a(0, parValeur);
    for (int i = 0; i < n; ++i)
      a.Associer(static_cast<std::uint32_t>(alea()), static_cast<std::uint32_t>(i + 1));
    benchmark::DoNotOptimize(a.NombrePaires());
  }
}
// The second argument asks for the value index; the last two runs differ in it alone, and the gap
// between them is its cost.
BENCHMARK(AssocierCardinaux)->Args({1000, 0})->Args({10000, 0})->Args({10000, 1});

static void LireCardinaux(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  zem::TAssociationCardinalCardinal a(0, false);
  // Only even keys are filled, so the odd ones read below are missing.
  for (int i = 0; i < n; ++i) a.Associer(static_cast<std::uint32_t>(2 * i), 1);
  std::uint32_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(a.Valeur(k));
    // 7919 has no common factor with 2n for the sizes used, so every key below 2n is read before
    // one comes back, and half the reads miss. For n = 1000: 0, 1919, 1838, 1757.
    k = (k + 7919) % static_cast<std::uint32_t>(2 * n);
  }
}
BENCHMARK(LireCardinaux)->Arg(1000)->Arg(zem::Banc::Taille(100000, 10000));

static void TasAjouterRetirer(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::mt19937 alea(3);
    zem::TTas tas(true);
    for (int i = 0; i < n; ++i) tas.Ajouter(static_cast<std::int32_t>(alea() % 1000), i);
    // The sum uses each value taken, so that the emptying is not optimised away.
    std::uintptr_t somme = 0;
    while (tas.NonVide()) somme += tas.Retirer();
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(TasAjouterRetirer)->Arg(1000)->Arg(zem::Banc::Taille(100000, 10000));
