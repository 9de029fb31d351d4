// The print and publication sections of a base's ".CFG" file on the
// generated lycée, with a table of 300 saved print records: both sections
// written, then read back (under 10 ms for the pair), the records read in one
// pass without an allocation of their own; the validity tests of the
// plannings' settings together, on blocks inside their bounds (under 50 µs).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/CompteAllocations.h"
#include "bench/support/TailleBanc.h"
#include "framework/Version.h"
#include "print/framework/ParametresClassesLibres.h"
#include "print/framework/ParametresConseilsPlannings.h"
#include "model/relations/WinPreference.h"
#include "print/framework/ListeModulesDessin.h"
#include "print/framework/ListeModulesPages.h"
#include "print/framework/WinPParm.h"
#include "print/plannings/ListeModulesPlannings.h"
#include "print/plannings/WinImpression.h"
#include "store/NetBase.h"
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

void Mettre(std::vector<std::uint8_t>& b, std::size_t o, std::int32_t v) {
  for (int i = 0; i < 4; ++i) b[o + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Every validity test on a block of its window's defaults, which each
// reads whole (a block out of bounds would stop at its first field).
void BM_TestsDeValidite(benchmark::State& state) {
  LeLycee();
  const TypeGeometrieGrille& g = WinPreference::DimensionsGrille(NetBase::BaseCourante, 0);
  const std::int32_t jours = g.NombreJours, dernierePlace = g.PlacesParJour - 1;
  // The free classes' and the council plannings' blocks as their owners
  // give their defaults; the two others written field by field.
  ParametresClassesLibres::InitialiserParametresClassesLibres(false);
  const std::vector<std::uint8_t> sp1 = ParametresClassesLibres::Octets();
  ParametresConseilsPlannings::InitialiserParametresConseilsPlannings(false);
  const std::vector<std::uint8_t> cpl = ParametresConseilsPlannings::Octets();
  std::vector<std::uint8_t> pole(3676, 0), plabs(908, 0);
  for (std::size_t k = 0; k < 3; ++k)
    for (auto [o, v] : {std::pair{280, 1}, {296, jours}, {312, 0}, {328, dernierePlace}, {344, 6},
                        {392, 1}, {408, 6}, {424, 1}, {184, 1}, {376, 6}, {200, 10}, {216, 10},
                        {232, 10}, {248, 10}, {456, 6}, {360, 20}, {440, 10}, {152, 1}, {168, 1}})
      Mettre(pole, static_cast<std::size_t>(o) + 4 * k, v);
  for (auto [o, v] : {std::pair{80, 6}, {44, 10}, {48, 10}, {52, 10}, {56, 10}, {64, 1},
                      {68, jours}, {72, 0}, {76, dernierePlace}, {108, 12}, {84, 20}, {104, 10},
                      {32, 1}, {36, 1}})
    Mettre(plabs, static_cast<std::size_t>(o), v);
  for (auto _ : state) {
    const bool incorrects = W::ParametresSp1Incorrects(sp1) || W::ParametresPoleIncorrects(pole) ||
                            W::ParametresPlAbsIncorrects(plabs) || W::ParametresCPlIncorrects(cpl);
    if (incorrects) {
      state.SkipWithError("a block of defaults is out of bounds");
      return;
    }
    benchmark::DoNotOptimize(incorrects);
  }
}
BENCHMARK(BM_TestsDeValidite)->Unit(benchmark::kMicrosecond);

}  // namespace
