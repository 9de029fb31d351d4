// The print and publication sections of a base's ".CFG" file on the
// generated lycée, with a table of 300 saved print records: both sections
// written, then read back (under 10 ms for the pair), the records read in one
// pass without an allocation of their own.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

#include "bench/support/CompteAllocations.h"
#include "bench/support/TailleBanc.h"
#include "framework/Version.h"
#include "print/framework/ListeModulesDessin.h"
#include "print/framework/ListeModulesPages.h"
#include "print/framework/WinPParm.h"
#include "print/plannings/ListeModulesPlannings.h"
#include "print/plannings/WinImpression.h"
#include "store/Xi.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;
namespace W = WinImpression;

constexpr int NombreArticles = 300;

struct Lycee {
  generateur::TProgrammeDeBase Programme{
      Modules::Concatener({ModulesDessin(), ModulesPages(), ModulesPlannings()})};
  generateur::TBaseGeneree Base;

  Lycee() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), generateur::College()), Base,
                             &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    WinPParm::InitialiserParametresImpression(false);
  }
};

Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

void RemplirTable() {
  W::CreerTableParametres();
  W::TArticleParametres a{};
  for (int i = 0; i < NombreArticles; ++i) {
    a.Numero = 4000000 + 100 * i;
    a.Bloc1.fill(static_cast<std::uint8_t>(i));
    a.Bloc2.fill(static_cast<std::uint8_t>(i + 1));
    W::EcrireParametres(a);
  }
}

// Both sections written into a file's bytes, then read back.
void BM_SectionsImpressionEcritesEtRelues(benchmark::State& state) {
  LeLycee();
  RemplirTable();
  const TypeVersion version = Version::Creer("ZEM", 12, 0, 9, 2);
  std::string octets;
  long allocationsLecture = 0;
  for (auto _ : state) {
    std::ostringstream o;
    if (!W::EcrireParametresImpression(&o) || !W::EcrireParametresPublication(&o)) {
      state.SkipWithError("the sections were not written");
      return;
    }
    octets = o.str();
    std::istringstream i(octets);
    if (!W::LireParametresImpression(&i, version) || !W::LireParametresPublication(&i, version)) {
      state.SkipWithError("the sections were not read back");
      return;
    }
    benchmark::DoNotOptimize(W::TableParametres);
  }
  // The records read again once more, counting what their reading allocates:
  // the table's blocks, never one allocation a record.
  {
    std::istringstream i(octets);
    const long avant = Banc::Allocations();
    W::LireParametresImpression(&i, version);
    allocationsLecture = Banc::Allocations() - avant;
  }
  if (Xi::NombreArticles(W::TableParametres) != NombreArticles)
    state.SkipWithError("the table did not come back whole");
  if (allocationsLecture >= NombreArticles)
    state.SkipWithError("reading the table allocates for each record");
  state.counters["octets"] = static_cast<double>(octets.size());
  state.counters["allocations_lecture"] = static_cast<double>(allocationsLecture);
}
BENCHMARK(BM_SectionsImpressionEcritesEtRelues)->Unit(benchmark::kMillisecond);

}  // namespace
