// Deleting many records of a generated school, each deletion going through
// the records of the other tables that refer to it: every course of the
// lycée (their links, placements and the rest go with them), then every
// class (its parts, groups, students' classes, courses' links...). A new
// base is generated, untimed, before each pass.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/TailleBanc.h"
#include "model/courses/WinCours.h"
#include "model/resources/WinClasse.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;

constexpr std::uint64_t kGraine = 2026;

// A new lycée in base 0 (a college for the counts' build).
generateur::TBaseGeneree NouvelleBase(generateur::TProgrammeDeBase& programme) {
  programme.NouvelleBase(0);
  generateur::TBaseGeneree base;
  std::string erreur;
  const generateur::TTaille taille =
      Banc::PourLesComptes ? generateur::College() : generateur::Lycee();
  if (!generateur::Generer(kGraine, taille, base, &erreur))
    throw std::runtime_error("the school was not generated: " + erreur);
  return base;
}

void Supprimer(benchmark::State& state, TUniteTable& unite,
               std::vector<std::uint32_t> generateur::TBaseGeneree::*liste) {
  generateur::TProgrammeDeBase programme;
  std::int64_t supprimes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const generateur::TBaseGeneree base = NouvelleBase(programme);
    state.ResumeTiming();
    // From the last: each number is still the record the generator made.
    const std::vector<std::uint32_t>& numeros = base.*liste;
    for (auto i = numeros.rbegin(); i != numeros.rend(); ++i)
      if (unite.Supprimer(*i, true)) ++supprimes;
  }
  state.SetItemsProcessed(supprimes);
  if (supprimes == 0) state.SkipWithError("nothing was deleted");
}

void BM_SupprimerLesCours(benchmark::State& state) {
  Supprimer(state, WinCours::Unite(), &generateur::TBaseGeneree::Cours);
}
BENCHMARK(BM_SupprimerLesCours)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SupprimerLesClasses(benchmark::State& state) {
  Supprimer(state, WinClasse::Unite(), &generateur::TBaseGeneree::Classes);
}
BENCHMARK(BM_SupprimerLesClasses)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
