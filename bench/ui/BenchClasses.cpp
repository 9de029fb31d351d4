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

// A class whose own courses fit the other calendar, so that the walk goes
// through every class its groups and courses link it to (a class that does
// not fit is refused before any walk).
void BM_ImpactCalendrierDUneClasse(benchmark::State& state) {
  bancs::LyceeDesListes();
  if (WinCalendrier::NumeroCalendrierDeRang(2) == 0) WinCalendrier::CreerCalendrier("Semestres", 1, 2);
  std::uint32_t classe = 0, calendrier = 0;
  for (const std::uint32_t c : Classes()) {
    const std::uint32_t propre = WinClasse::Unite().Vue().Si(c)->Calendrier;
    const std::uint32_t autre = WinCalendrier::NumeroCalendrierDeRang(
        propre == WinCalendrier::NumeroCalendrierDeRang(1) ? 2 : 1);
    if (!WinClasse::ClasseToucheeParCalendrier(c, autre)) {
      classe = c;
      calendrier = autre;
      break;
    }
  }
  if (classe == 0) {
    state.SkipWithError("no class fits the other calendar");
    return;
  }
  std::size_t entrainees = 0, incompatibles = 0;
  for (auto _ : state) {
    AC::TImpactCalendrier i;
    AC::CalculerImpactCalendrier(calendrier, classe, i);
    entrainees = i.ClassesEntrainees.size();
    incompatibles = i.ClassesIncompatibles.size();
  }
  if (entrainees == 0) state.SkipWithError("the class drags no other class");
  state.counters["entrainees"] = static_cast<double>(entrainees);
  state.counters["incompatibles"] = static_cast<double>(incompatibles);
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
