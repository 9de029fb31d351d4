// Next year prepared in the generator's lycée (90 planned classes on its 12
// formations): the planned classes fetched into the base (the classes
// replaced, their forecast services, structures made alignments and the
// hours left as sons; target: under 3 s), then, for the level holding the
// most classes, the preparation rows (equivalent services of its classes
// grouped; target: under 150 ms) and its summary table (target: under
// 30 ms).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/TailleBanc.h"
#include "model/forecast/WinRecuperationClassesPrev.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "forecast/ui/WinAffPreparationRecapitulatifServiceClasse.h"
#include "forecast/ui/WinAffPreparationService.h"
#include "model/resources/WinClasse.h"
#include "store/NetBase.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;

struct LyceePreparation {
  generateur::TProgrammeDeBase Programme;
  generateur::TBaseGeneree Base;
  LyceePreparation() {
    Programme.NouvelleBase(0);
    std::string erreur;
    generateur::TTaille college = generateur::College();
    college.Formations = 4;
    college.RelationsParFormation = 10;
    college.ClassesPrev = 12;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), college), Base, &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
  }
  // The base's classes by level, after a fetch.
  std::map<std::uint32_t, std::vector<std::uint32_t>> ClassesParNiveau() const {
    std::map<std::uint32_t, std::vector<std::uint32_t>> niveaux;
    WinClasse::Unite().Parcourir(0, [&niveaux] {
      if (!WinClasse::EstClasseParDefaut())
        niveaux[WinClasse::Unite().Tampon()->Niveau].push_back(WinClasse::Unite().NumeroCourant());
      return false;
    });
    return niveaux;
  }
};

LyceePreparation& LeLycee() {
  static LyceePreparation lycee;
  return lycee;
}

// Fetched once, so that the level's benchmarks find next year's services.
void Recuperer(benchmark::State& state) {
  TRecuperationClasseEtServicesPrev recuperation;
  if (!recuperation.Recuperer()) state.SkipWithError("the fetch was refused");
}

// The level with the most classes (without level last).
std::pair<std::uint32_t, std::vector<std::uint32_t>> PlusGrandNiveau() {
  std::pair<std::uint32_t, std::vector<std::uint32_t>> n{0, {}};
  for (const auto& [niveau, classes] : LeLycee().ClassesParNiveau())
    if (classes.size() > n.second.size() || (n.first == 0 && classes.size() == n.second.size())) {
      n.first = niveau;
      n.second = classes;
    }
  return n;
}

void BM_RecuperationDesClassesPrevisionnelles(benchmark::State& state) {
  LeLycee();
  NetBase::BaseCourante = 0;
  TRecuperationClasseEtServicesPrev recuperation;
  for (auto _ : state) {
    if (!recuperation.Recuperer()) state.SkipWithError("the fetch was refused");
  }
  state.counters["classes"] = static_cast<double>(recuperation.ClassesCreees().size());
  state.counters["services"] = static_cast<double>(recuperation.ServicesCrees().size());
  state.counters["forecast services"] =
      static_cast<double>(WinServicePrevisionnel::Unite().Nombre());
  if (recuperation.ClassesCreees().empty()) state.SkipWithError("no planned class was fetched");
}
BENCHMARK(BM_RecuperationDesClassesPrevisionnelles)->Unit(benchmark::kMillisecond);

void BM_LignesDePreparationDUnNiveau(benchmark::State& state) {
  LeLycee();
  NetBase::BaseCourante = 0;
  Recuperer(state);
  const auto [niveau, classes] = PlusGrandNiveau();
  TInfosAffichagePreparationService lignes;
  for (auto _ : state) {
    lignes.Reconstruire(classes);
    benchmark::DoNotOptimize(lignes.NombreLignes());
  }
  state.counters["classes"] = static_cast<double>(classes.size());
  state.counters["rows"] = static_cast<double>(lignes.NombreLignes());
  if (lignes.NombreLignes() == 0) state.SkipWithError("the level has no row");
}
BENCHMARK(BM_LignesDePreparationDUnNiveau)->Unit(benchmark::kMillisecond);

void BM_RecapitulatifDUnNiveau(benchmark::State& state) {
  LeLycee();
  NetBase::BaseCourante = 0;
  Recuperer(state);
  const std::uint32_t niveau = PlusGrandNiveau().first;
  TInfosAffichagePreparationRecapitulatifServiceClasse recapitulatif(niveau);
  for (auto _ : state) {
    recapitulatif.Reconstruire();
    benchmark::DoNotOptimize(recapitulatif.Lignes().size());
  }
  state.counters["classes"] = static_cast<double>(recapitulatif.Colonnes().size());
  state.counters["rows"] = static_cast<double>(recapitulatif.Lignes().size());
  if (recapitulatif.Lignes().empty()) state.SkipWithError("the level has no row");
}
BENCHMARK(BM_RecapitulatifDUnNiveau)->Unit(benchmark::kMillisecond);

}  // namespace
