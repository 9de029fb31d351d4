// The record store on tables of 1,000, 10,000 and 100,000 records with four
// key indexes (an identifier, a name compared in the French order, a value,
// and the value then the identifier): inserts, key searches, index walks,
// deletes. Each key search has its baseline beside it: a std::map lookup of
// the same keys, giving a copy of the record as the store's search does.
// Each positioning benchmark reports the heap allocations it made per call
// (expected: none).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/CompteAllocations.h"
#include "bench/support/TailleBanc.h"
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

constexpr std::uint32_t kNombre = Banc::Taille(100000u, 10000u);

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

// Record i (0-based) of a table: odd identifiers, so that an even one falls between two records.
std::uint32_t IdentDe(std::uint32_t i) { return 2 * i + 1; }
std::int32_t ValeurDe(std::uint32_t i) {
  return static_cast<std::int32_t>((i * 2654435761u >> 7) % 5000);
}

TArticleBanc* CreerTable() {
  TArticleBanc* h = nullptr;
  Xi::Creer(h, 0, sizeof(TArticleBanc), 4);
  Xi::DefinirIndex(h, 1, 1, true);
  Xi::DefinirSegment(h, 1, 1, &h->Ident, sizeof h->Ident, Comparai::ComparaisonCardinaux);
  Xi::DefinirIndex(h, 2, 1, false);
  Xi::DefinirSegment(h, 2, 1, &h->Nom, sizeof h->Nom, Comparai::ComparaisonString);
  Xi::DefinirIndex(h, 3, 1, false);
  Xi::DefinirSegment(h, 3, 1, &h->Valeur, sizeof h->Valeur, Comparai::ComparaisonEntiers);
  Xi::DefinirIndex(h, 4, 2, true);
  Xi::DefinirSegment(h, 4, 1, &h->Valeur, sizeof h->Valeur, Comparai::ComparaisonEntiers);
  Xi::DefinirSegment(h, 4, 2, &h->Ident, sizeof h->Ident, Comparai::ComparaisonCardinaux);
  return h;
}

void Ecrire(TArticleBanc* h, std::uint32_t i) {
  std::memset(h, 0, sizeof *h);
  h->Ident = IdentDe(i);
  h->Valeur = ValeurDe(i);
  h->Nom = Noms()[i];
}

void Remplir(TArticleBanc* h, std::uint32_t nombre = kNombre) {
  for (std::uint32_t i = 0; i < nombre; ++i) {
    Ecrire(h, i);
    Xi::Inserer(h);
  }
}

// The tables searched and walked by the benchmarks, built once per size and
// given back when the program ends (the sanitised build checks for leaks).
TArticleBanc* TablePleine(std::uint32_t nombre = kNombre) {
  struct TTables {
    std::map<std::uint32_t, TArticleBanc*> ParTaille;
    ~TTables() {
      for (auto& [taille, table] : ParTaille) Xi::Detruire(table);
    }
  };
  static TTables tables;
  TArticleBanc*& h = tables.ParTaille[nombre];
  if (!h) {
    h = CreerTable();
    Remplir(h, nombre);
  }
  return h;
}

// The same records in std::maps keyed as the indexes are (the name by its bytes).
struct Cartes {
  std::map<std::uint32_t, TArticleBanc> parIdent;
  std::multimap<std::string, TArticleBanc> parNom;
  std::map<std::pair<std::int32_t, std::uint32_t>, TArticleBanc> parValeurEtIdent;
};

const Cartes& CartesPleines(std::uint32_t nombre) {
  static std::map<std::uint32_t, Cartes> cartes;
  auto [it, nouveau] = cartes.try_emplace(nombre);
  if (nouveau) {
    TArticleBanc a;
    for (std::uint32_t i = 0; i < nombre; ++i) {
      Ecrire(&a, i);
      it->second.parIdent.emplace(a.Ident, a);
      it->second.parNom.emplace(Noms()[i], a);
      it->second.parValeurEtIdent.emplace(std::pair(a.Valeur, a.Ident), a);
    }
  }
  return it->second;
}

std::uint32_t Taille(const benchmark::State& state) {
  return static_cast<std::uint32_t>(state.range(0));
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

// Key searches for the keys of records drawn at random, and their baselines.
void ChercherIdent(benchmark::State& state) {
  TArticleBanc* h = TablePleine(Taille(state));
  Alea alea{11};
  const long avant = Allocations();
  for (auto _ : state) {
    h->Ident = IdentDe(alea() % Taille(state));
    benchmark::DoNotOptimize(Xi::Chercher(h, 1));
  }
  Allocations(state, avant);
}

void CarteIdent(benchmark::State& state) {
  const auto& carte = CartesPleines(Taille(state)).parIdent;
  TArticleBanc copie;
  Alea alea{11};
  for (auto _ : state) {
    copie = carte.lower_bound(IdentDe(alea() % Taille(state)))->second;
    benchmark::DoNotOptimize(copie);
  }
}

void ChercherNom(benchmark::State& state) {
  TArticleBanc* h = TablePleine(Taille(state));
  const auto& noms = Noms();
  Alea alea{13};
  const long avant = Allocations();
  for (auto _ : state) {
    h->Nom = noms[alea() % Taille(state)];
    benchmark::DoNotOptimize(Xi::Chercher(h, 2));
  }
  Allocations(state, avant);
}

void CarteNom(benchmark::State& state) {
  const auto& carte = CartesPleines(Taille(state)).parNom;
  const auto& noms = Noms();
  TArticleBanc copie;
  Alea alea{13};
  for (auto _ : state) {
    copie = carte.lower_bound(noms[alea() % Taille(state)])->second;
    benchmark::DoNotOptimize(copie);
  }
}

void ChercherValeurEtIdent(benchmark::State& state) {
  TArticleBanc* h = TablePleine(Taille(state));
  Alea alea{17};
  const long avant = Allocations();
  for (auto _ : state) {
    const std::uint32_t i = alea() % Taille(state);
    h->Valeur = ValeurDe(i);
    h->Ident = IdentDe(i);
    benchmark::DoNotOptimize(Xi::Chercher(h, 4));
  }
  Allocations(state, avant);
}

void CarteValeurEtIdent(benchmark::State& state) {
  const auto& carte = CartesPleines(Taille(state)).parValeurEtIdent;
  TArticleBanc copie;
  Alea alea{17};
  for (auto _ : state) {
    const std::uint32_t i = alea() % Taille(state);
    copie = carte.lower_bound(std::pair(ValeurDe(i), IdentDe(i)))->second;
    benchmark::DoNotOptimize(copie);
  }
}

#define ZEM_BENCH_TAILLES(nom) BENCHMARK(nom)->Arg(kNombre / 100)->Arg(kNombre / 10)->Arg(kNombre)
ZEM_BENCH_TAILLES(ChercherIdent);
ZEM_BENCH_TAILLES(CarteIdent);
ZEM_BENCH_TAILLES(ChercherNom);
ZEM_BENCH_TAILLES(CarteNom);
ZEM_BENCH_TAILLES(ChercherValeurEtIdent);
ZEM_BENCH_TAILLES(CarteValeurEtIdent);

// One insert of a record with random keys into a table of that size, then
// its delete: two calls per iteration, the size kept.
void InsererPuisSupprimer(benchmark::State& state) {
  TArticleBanc* h = TablePleine(Taille(state));
  Alea alea{31};
  for (auto _ : state) {
    Ecrire(h, alea() % Taille(state));
    h->Ident = 2 * (alea() % Taille(state)) + 2;
    h->Valeur = static_cast<std::int32_t>(alea() % 5000);
    Xi::Inserer(h);
    Xi::Supprimer(h);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 2);
}

void CarteInsererPuisSupprimer(benchmark::State& state) {
  Cartes cartes = CartesPleines(Taille(state));
  const auto& noms = Noms();
  Alea alea{31};
  TArticleBanc a;
  for (auto _ : state) {
    const std::uint32_t i = alea() % Taille(state);
    Ecrire(&a, i);
    a.Ident = 2 * (alea() % Taille(state)) + 2;
    a.Valeur = static_cast<std::int32_t>(alea() % 5000);
    auto i1 = cartes.parIdent.emplace(a.Ident, a).first;
    auto i2 = cartes.parNom.emplace(noms[i], a);
    auto i3 = cartes.parValeurEtIdent.emplace(std::pair(a.Valeur, a.Ident), a).first;
    cartes.parIdent.erase(i1);
    cartes.parNom.erase(i2);
    cartes.parValeurEtIdent.erase(i3);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 2);
}
ZEM_BENCH_TAILLES(InsererPuisSupprimer);
ZEM_BENCH_TAILLES(CarteInsererPuisSupprimer);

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
BENCHMARK(ParcourirIndex)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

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
