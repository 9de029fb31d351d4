// The classes list on the large lycée of the generator: its rows built and
// sorted (parts deployed), sorted again by a statistics column, the impact
// of a change of calendar of a class, and the deletion checks of ten classes.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/ui/LyceeDesListes.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "ui/resources/classes/WinAffClasse.h"

namespace {

using namespace zem;
namespace AC = WinAffClasse;

constexpr std::uint16_t Options = AC::OptionSansDefaut | AC::OptionParties;

void BM_ListeClassesConstruiteEtTriee(benchmark::State& state) {
  bancs::LyceeDesListes();
  std::uint32_t lignes = 0;
  for (auto _ : state) {
    AC::TSourceClasses source(AC::ColNom, Options);
    source.Actualiser();
    lignes = source.Nombre();
  }
  state.counters["lignes"] = lignes;
}
BENCHMARK(BM_ListeClassesConstruiteEtTriee)->Unit(benchmark::kMillisecond);

void BM_ListeClassesTrieeParStatistique(benchmark::State& state) {
  bancs::LyceeDesListes();
  AC::TSourceClasses source(AC::ColNom, Options);
  source.Actualiser();
  bool parTrous = false;
  for (auto _ : state) {
    parTrous = !parTrous;
    source.DefinirColonneTri(parTrous ? AC::ColTrouGlobal : AC::ColTrouCumul);
    source.Actualiser();
  }
  state.counters["lignes"] = source.Nombre();
}
BENCHMARK(BM_ListeClassesTrieeParStatistique)->Unit(benchmark::kMillisecond);

// The classes of the lycée in record order.
std::vector<std::uint32_t> Classes() {
  std::vector<std::uint32_t> v;
  const std::uint32_t parDefaut = WinClasse::Unite().NumeroParDefaut();
  WinClasse::Unite().Parcourir(0, [&] {
    if (WinClasse::Unite().NumeroCourant() != parDefaut) v.push_back(WinClasse::Unite().NumeroCourant());
    return false;
  });
  return v;
}

void BM_ImpactCalendrierDUneClasse(benchmark::State& state) {
  bancs::LyceeDesListes();
  if (WinCalendrier::NumeroCalendrierDeRang(2) == 0) WinCalendrier::CreerCalendrier("Semestres", 1, 2);
  const std::uint32_t calendrier = WinCalendrier::NumeroCalendrierDeRang(2);
  const std::vector<std::uint32_t> classes = Classes();
  std::size_t entrainees = 0;
  for (auto _ : state) {
    AC::TImpactCalendrier i;
    AC::CalculerImpactCalendrier(calendrier, classes.front(), i);
    entrainees = i.ClassesEntrainees.size();
  }
  state.counters["entrainees"] = static_cast<double>(entrainees);
}
BENCHMARK(BM_ImpactCalendrierDUneClasse)->Unit(benchmark::kMillisecond);

void BM_DixVerificationsDeSuppression(benchmark::State& state) {
  bancs::LyceeDesListes();
  const std::vector<std::uint32_t> classes = Classes();
  for (auto _ : state) {
    AC::TSuppressionClasses s;
    s.Classes.assign(classes.begin(), classes.begin() + std::min<std::ptrdiff_t>(10, std::ssize(classes)));
    AC::RetirerClassesReferencees(s);
    benchmark::DoNotOptimize(s.RefusClasses);
  }
}
BENCHMARK(BM_DixVerificationsDeSuppression)->Unit(benchmark::kMillisecond);

}  // namespace
