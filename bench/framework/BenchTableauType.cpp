// Cost of the record-number lists: filling a sorted list and searching it.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "framework/ArrayOfCardinal.h"

static void AjouterTrie(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::mt19937 alea(7);
    zem::TArrayOfCardinal t(32, true);
    // Set before the filling, so that the cost of keeping the order is paid at each addition of a
    // random value.
    t.SetToujoursTrie(true);
    for (int i = 0; i < n; ++i) t.Ajouter(static_cast<std::uint32_t>(alea()));
    benchmark::DoNotOptimize(t.NombreElements());
  }
}
BENCHMARK(AjouterTrie)->Arg(1000)->Arg(10000);

static void ChercherTrie(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  zem::TArrayOfCardinal t(32, true);
  t.SetToujoursTrie(true);
  // The even values, given in ascending order; an odd value searched below is absent.
  for (int i = 0; i < n; ++i) t.Ajouter(static_cast<std::uint32_t>(2 * i));
  std::uint32_t v = 0;
  for (auto _ : state) {
    int rang;
    benchmark::DoNotOptimize(t.Chercher(v, rang, zem::DepartRecherche));
    // Jumps about the range instead of following it: for n = 1000 the values are 0, 1919, 1838,
    // and found and absent ones alternate.
    v = (v + 7919) % static_cast<std::uint32_t>(2 * n);
  }
}
BENCHMARK(ChercherTrie)->Arg(1000)->Arg(10000);

// The values come already ascending and the list is not asked to stay sorted, which gives the
// plain cost of adding to set against the sorted filling of 10,000.
static void AjouterNonTrie(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    zem::TArrayOfCardinal t(32, true);
    for (int i = 0; i < n; ++i) t.Ajouter(static_cast<std::uint32_t>(i));
    benchmark::DoNotOptimize(t.NombreElements());
  }
}
BENCHMARK(AjouterNonTrie)->Arg(10000);
