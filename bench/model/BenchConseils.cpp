// The councils of a term on the large lycée of the generator (its collège in
// the build for the counts): ten worked days, an evening of three hours in
// half-hour places, councils of one hour, at most four at once, four
// presidents, whole teams compulsory, the evening courses in the way. The
// greedy pass and the failure treatment are timed together (goal: under 30
// s on one core), with the councils placed, the failures by reason and the
// places the search tried; then one council's evaluation (goal: a median
// under 1 ms).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "bench/support/TailleBanc.h"
#include "model/councils/WinCalCn.h"
#include "model/councils/WinOptCn.h"
#include "model/courses/WinCours.h"
#include "store/Xi.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "tests/generateur/SessionConseilsBanc.h"

namespace {

using namespace zem;

struct Trimestre {
  generateur::TProgrammeDeBase Programme;
  generateur::TBaseGeneree Base;
  generateur::TSessionConseilsBanc Session;

  Trimestre() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), generateur::College()), Base,
                            &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    if (!generateur::SessionConseilsBanc(Session, &erreur))
      throw std::runtime_error("no council session: " + erreur);
  }
  void Depositionner() {
    for (const std::uint32_t cours : Session.Cours) {
      WinCours::AllerAuCours(cours);
      TCours& c = *WinCours::Unite().Tampon();
      c.Etat = WinCours::NonPlace;
      c.Place = WinCalCn::AucunePlace;
      c.RaisonEchec = 0;
      Xi::Modifier(WinCours::Unite().Handle());
    }
  }
};

Trimestre& LeTrimestre() {
  static Trimestre t;
  return t;
}

void BM_CalculerLesConseils(benchmark::State& state) {
  Trimestre& t = LeTrimestre();
  for (auto _ : state) {
    state.PauseTiming();
    t.Depositionner();
    state.ResumeTiming();
    WinCalCn::CalculerConseils(t.Session.Session, nullptr);
  }
  std::int32_t places = 0, raison2 = 0, raison9 = 0, autres = 0;
  for (const std::uint32_t cours : t.Session.Cours) {
    const TCours& c = WinCours::Unite().Vue()[cours];
    if (WinCalCn::EstPlace(c.Etat))
      ++places;
    else if (c.RaisonEchec == WinOptCn::RaisonAucunePlace)
      ++raison2;
    else if (c.RaisonEchec == WinOptCn::RaisonSansSolution)
      ++raison9;
    else
      ++autres;
  }
  const WinOptCn::TBilanTraitement& b = WinOptCn::Bilan();
  state.counters["conseils"] = static_cast<double>(t.Session.Cours.size());
  state.counters["places"] = places;
  state.counters["echecs_raison2"] = raison2;
  state.counters["echecs_raison9"] = raison9;
  state.counters["places_essayees"] = static_cast<double>(b.PlacesEssayees);
  state.counters["budgets_epuises"] = static_cast<double>(b.BudgetsEpuises);
  state.counters["delai_atteint"] = b.DelaiAtteint ? 1 : 0;
  if (autres != 0) state.SkipWithError("a council left without a failure reason");
  if (places == 0) state.SkipWithError("no council placed");
}
BENCHMARK(BM_CalculerLesConseils)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_EvaluerUnConseil(benchmark::State& state) {
  Trimestre& t = LeTrimestre();
  WinCalCn::TContexteConseils contexte(t.Session.Session);
  WinCalCn::DefinirContexte(&contexte);
  WinCalCn::CreerValeursPlaces(false);
  WinCalCn::CreerValeursPlaces(true);
  const std::uint32_t cours = t.Session.Cours[t.Session.Cours.size() / 2];
  for (auto _ : state) WinCalCn::EvaluerConseil(cours);
  WinCalCn::LibererValeursPlaces(false);
  WinCalCn::LibererValeursPlaces(true);
  WinCalCn::DefinirContexte(nullptr);
}
BENCHMARK(BM_EvaluerUnConseil)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
