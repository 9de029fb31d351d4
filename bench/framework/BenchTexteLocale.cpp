// Cost of comparing two names the way the key comparators of the store do.

#include <benchmark/benchmark.h>

#include "framework/TexteLocale.h"

static void ComparerNoms(benchmark::State& state) {
  const std::string a = "LEFÈVRE Hélène";
  const std::string b = "LEFEVRE Helene";
  for (auto _ : state) benchmark::DoNotOptimize(zem::ComparerTexteLocale(a, b, true));
}
BENCHMARK(ComparerNoms);
