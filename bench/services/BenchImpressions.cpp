// The prints' line stores on the generator's lycée (its collège in the
// build for the counts): the lines of the teachers' services, every level
// open, and the sheets of every student.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/TailleBanc.h"
#include "features/services/ListeModules.h"
#include "features/services/WinAffService.h"
#include "features/services/WinServi.h"
#include "features/services/impressions/WinImpService.h"
#include "framework/DateHeure.h"
#include "model/courses/WinCours.h"
#include "model/resources/WinEleve.h"
#include "store/Xi.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "ui/groups/impressions/WinImpInfosEleveIdent.h"

namespace {

using namespace zem;
namespace S = WinServi;

// Times the building of two line stores over one generated school that both benchmarks share. The
// first call to LeLycee generates the base, initialises the service modules and marks the courses
// as extracted and in the domain; later calls reuse that state. Each benchmark prepares its input
// before the timed loop, so the loop measures the store's construction, filling and destruction.
// The line count of the last pass becomes a counter, and a count of zero is reported as an error.
struct LyceeImpressions {
  generateur::TProgrammeDeBase Programme{ModulesServices()};
  generateur::TBaseGeneree Base;

  LyceeImpressions() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), generateur::College()), Base,
                             &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    S::Initialiser();
    WinAffService::Initialiser();
    std::vector<std::uint32_t> cours;
    // The walk only collects numbers; the records are changed in the second loop, so no write
    // happens while the walk is running.
    WinCours::Unite().Parcourir(0, [&] {
      cours.push_back(WinCours::Unite().NumeroCourant());
      return false;
    });
    for (const std::uint32_t c : cours) {
      if (!WinCours::Unite().AllerA(c)) continue;
      WinCours::Unite().Tampon()->EstExtrait = true;
      WinCours::Unite().Tampon()->DansDomaine = true;
      Xi::Modifier(WinCours::Unite().Handle());
    }
  }
};

// Built on the first call. If the constructor throws, the static stays uninitialised and the next
// call generates the school again.
LyceeImpressions& LeLycee() {
  static LyceeImpressions lycee;
  return lycee;
}

// Target: under 200 ms optimised.
void BM_LignesImpressionServicesProfesseurs(benchmark::State& state) {
  LeLycee();
  // The mode is state shared through WinServi, so it is set before the rows are created and
  // computed from it.
  S::ModeClasses = false;
  S::CreerLignesServices();
  S::CalculerServices();
  S::DeployerAuNiveau(4);
  std::uint32_t n = 0;
  for (auto _ : state) {
    // A new store for each pass keeps n the count of one build, not a running total.
    WinImpService::TLignesService lignes(60);
    WinImpService::ConstruireLignesProfesseurs({}, false, XeConstantes::JeuCouleurs(0), lignes);
    n = lignes.Nombre();
  }
  state.counters["lignes"] = static_cast<double>(n);
  if (n == 0) state.SkipWithError("no line");
}
BENCHMARK(BM_LignesImpressionServicesProfesseurs)->Unit(benchmark::kMillisecond);

// Target: under 2 s optimised for the lycée's 2,000 students.
void BM_LignesFichesDesEleves(benchmark::State& state) {
  LeLycee();
  std::vector<std::uint32_t> eleves;
  WinEleve::Unite().Parcourir(0, [&] {
    eleves.push_back(WinEleve::Unite().NumeroCourant());
    return false;
  });
  std::uint32_t n = 0;
  for (auto _ : state) {
    WinImpInfosEleveIdent::TLignesFiche lignes(70);
    WinImpInfosEleveIdent::ConstruireLignes(eleves, Now(), lignes);
    n = lignes.Nombre();
  }
  state.counters["eleves"] = static_cast<double>(eleves.size());
  state.counters["lignes"] = static_cast<double>(n);
  if (n == 0) state.SkipWithError("no line");
}
BENCHMARK(BM_LignesFichesDesEleves)->Unit(benchmark::kMillisecond);

}  // namespace
