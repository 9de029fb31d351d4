// The record store on a table of 100,000 records with three key indexes (an
// identifier, a name compared in the French order, a number): inserts, key
// searches, index walks, deletes. Each positioning benchmark reports the heap
// allocations it made per call (expected: none).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "bench/support/CompteAllocations.h"
#include "framework/ShortString.h"
#include "store/Comparai.h"
#include "store/Xi.h"

namespace {

using namespace zem;

using Banc::Allocations;

struct TArticleBanc {
  std::uint32_t Ident;
  std::int32_t Valeur;
  ShortString<31> Nom;
  std::uint8_t Reste[24];
};

constexpr std::uint32_t kNombre = 100000;

// A fixed pseudo-random sequence, the same on every run.
struct Alea {
  std::uint64_t etat;
  std::uint32_t operator()() {
    etat = etat * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::uint32_t>(etat >> 33);
  }
};

const std::vector<std::string>& Noms() {
  static const std::vector<std::string> noms = [] {
    static const char* const syllabes[] = {"ma", "LE",  "fè",   "vre", "du", "PONT", "hé",   "lè",
                                           "ne", "ber", "NARD", "ço",  "is", "gé",   "rard", "mo"};
    Alea alea{42};
    std::vector<std::string> v;
    v.reserve(kNombre);
    for (std::uint32_t i = 0; i < kNombre; ++i) {
      std::string nom;
      const std::uint32_t n = 2 + alea() % 3;
      for (std::uint32_t j = 0; j < n; ++j) nom += syllabes[alea() % 16];
      v.push_back(nom);
    }
    return v;
  }();
  return noms;
}

TArticleBanc* CreerTable() {
  TArticleBanc* h = nullptr;
  Xi::Creer(h, 0, sizeof(TArticleBanc), 3);
  Xi::DefinirIndex(h, 1, 1, true);
  Xi::DefinirSegment(h, 1, 1, &h->Ident, sizeof h->Ident, Comparai::ComparaisonCardinaux);
  Xi::DefinirIndex(h, 2, 1, false);
  Xi::DefinirSegment(h, 2, 1, &h->Nom, sizeof h->Nom, Comparai::ComparaisonString);
  Xi::DefinirIndex(h, 3, 1, false);
  Xi::DefinirSegment(h, 3, 1, &h->Valeur, sizeof h->Valeur, Comparai::ComparaisonEntiers);
  return h;
}

void Remplir(TArticleBanc* h) {
  const auto& noms = Noms();
  Alea alea{7};
  for (std::uint32_t i = 0; i < kNombre; ++i) {
    std::memset(h, 0, sizeof *h);
    h->Ident = i + 1;
    h->Valeur = static_cast<std::int32_t>(alea() % 5000);
    h->Nom = noms[i];
    Xi::Inserer(h);
  }
}

// The table searched and walked by the benchmarks, built once.
TArticleBanc* TablePleine() {
  static TArticleBanc* h = [] {
    TArticleBanc* t = CreerTable();
    Remplir(t);
    return t;
  }();
  return h;
}

void Allocations(benchmark::State& state, long avant) {
  state.counters["allocations/appel"] = benchmark::Counter(
      static_cast<double>(Allocations() - avant), benchmark::Counter::kAvgIterations);
}

void Inserer(benchmark::State& state) {
  for (auto _ : state) {
    TArticleBanc* h = CreerTable();
    Remplir(h);
    benchmark::DoNotOptimize(Xi::NombreArticles(h));
    state.PauseTiming();
    Xi::Detruire(h);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kNombre);
}
BENCHMARK(Inserer)->Unit(benchmark::kMillisecond)->Iterations(3);

void ChercherIdent(benchmark::State& state) {
  TArticleBanc* h = TablePleine();
  Alea alea{11};
  const long avant = Allocations();
  for (auto _ : state) {
    h->Ident = alea() % kNombre + 1;
    benchmark::DoNotOptimize(Xi::Chercher(h, 1));
  }
  Allocations(state, avant);
}
BENCHMARK(ChercherIdent);

void ChercherNom(benchmark::State& state) {
  TArticleBanc* h = TablePleine();
  const auto& noms = Noms();
  Alea alea{13};
  const long avant = Allocations();
  for (auto _ : state) {
    h->Nom = noms[alea() % kNombre];
    benchmark::DoNotOptimize(Xi::Chercher(h, 2));
  }
  Allocations(state, avant);
}
BENCHMARK(ChercherNom);

void AllerA(benchmark::State& state) {
  TArticleBanc* h = TablePleine();
  Alea alea{17};
  const long avant = Allocations();
  for (auto _ : state) benchmark::DoNotOptimize(Xi::AllerA(h, alea() % kNombre + 1));
  Allocations(state, avant);
}
BENCHMARK(AllerA);

void RangDe(benchmark::State& state) {
  TArticleBanc* h = TablePleine();
  Alea alea{19};
  const long avant = Allocations();
  for (auto _ : state) benchmark::DoNotOptimize(Xi::RangDe(h, alea() % kNombre + 1, 2));
  Allocations(state, avant);
}
BENCHMARK(RangDe);

// A whole walk of one index with Premier and Suivant.
void ParcourirIndex(benchmark::State& state) {
  TArticleBanc* h = TablePleine();
  const auto index = static_cast<std::uint32_t>(state.range(0));
  const long avant = Allocations();
  for (auto _ : state) {
    std::uint64_t somme = 0;
    Xi::Premier(h, index);
    while (Xi::Statut > 0) {
      somme += h->Ident;
      Xi::Suivant(h, index);
    }
    benchmark::DoNotOptimize(somme);
  }
  state.counters["allocations/appel"] = benchmark::Counter(
      static_cast<double>(Allocations() - avant) / kNombre, benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kNombre);
}
BENCHMARK(ParcourirIndex)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// The same walk through Parcourir, which collects the numbers first.
bool CompterAction(void* compteur) { return Traces::Compter(compteur); }

void ParcourirCollecte(benchmark::State& state) {
  TArticleBanc* h = TablePleine();
  for (auto _ : state) {
    std::uint32_t compteur = 0;
    Xi::Parcourir(h, 2, &CompterAction, &compteur, nullptr, nullptr, true);
    benchmark::DoNotOptimize(compteur);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kNombre);
}
BENCHMARK(ParcourirCollecte)->Unit(benchmark::kMillisecond);

// Changes the name of a record (it moves in the name index) and back.
void ModifierNom(benchmark::State& state) {
  TArticleBanc* h = TablePleine();
  const auto& noms = Noms();
  Alea alea{23};
  for (auto _ : state) {
    const std::uint32_t numero = alea() % kNombre + 1;
    Xi::AllerA(h, numero);
    const ShortString<31> ancien = h->Nom;
    h->Nom = noms[alea() % kNombre];
    Xi::Modifier(h);
    h->Nom = ancien;
    Xi::Modifier(h);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 2);
}
BENCHMARK(ModifierNom);

// Deletes every record, in a shuffled order.
void Supprimer(benchmark::State& state) {
  std::vector<std::uint32_t> ordre(kNombre);
  for (std::uint32_t i = 0; i < kNombre; ++i) ordre[i] = i + 1;
  Alea alea{29};
  for (std::uint32_t i = kNombre - 1; i > 0; --i) std::swap(ordre[i], ordre[alea() % (i + 1)]);
  for (auto _ : state) {
    state.PauseTiming();
    TArticleBanc* h = CreerTable();
    Remplir(h);
    state.ResumeTiming();
    for (std::uint32_t numero : ordre) {
      Xi::AllerA(h, numero);
      Xi::Supprimer(h);
    }
    state.PauseTiming();
    Xi::Detruire(h);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kNombre);
}
BENCHMARK(Supprimer)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
