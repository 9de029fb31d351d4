// The upkeep of the timetable statistics on the lycée placed as drawn: one
// move (a course taken off its place, the counters read, the move undone
// by going back to the checkpoint, the counters read again) against one
// full count of every teacher and class. The search of the failure
// resolution reads the counters around every move it tries, so a move must
// cost a few resources' recount, not the school's.

#include <benchmark/benchmark.h>

#include <vector>

#include "solver/placement/WinPlacement.h"
#include "solver/placement/WinStati.h"
#include "tests/generateur/EcolesPlacables.h"

namespace {

using namespace zem;

generateur::TEcolePlacable LyceePlaceCommeTire() {
  generateur::TEcolePlacable ecole = generateur::EcolePlacable(generateur::LyceePlacable(), 7);
  TModelePlacement& m = ecole.Modele;
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) {
    if (ecole.PlacesTirees[c] >= m.Geometrie.PlacesParSemaine) continue;
    m.DefinirEtat(c, Pose);
    m.DefinirPlace(c, ecole.PlacesTirees[c]);
    m.DefinirPeriode(c, ecole.PeriodesTirees[c]);
    m.DefinirDomaineCours(c, m.DomainePotentiel[c] & m.DomaineDeSemaine(m.Periode[c]));
  }
  return ecole;
}

void BM_StatistiquesParMouvement(benchmark::State& state) {
  generateur::TEcolePlacable ecole = LyceePlaceCommeTire();
  TModelePlacement& m = ecole.Modele;
  TPlacement placement(m, TIndexSemaines(ecole.SemainesEvaluees));
  TStatistiques statistiques(m, {.Semaines = ecole.SemainesEvaluees});
  statistiques.Suivre(placement);
  std::vector<std::uint32_t> places;
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
    if (EstEtatPlace(m.Etat[c])) places.push_back(c);
  std::size_t i = 0;
  const std::uint64_t avant = statistiques.RessourcesComptees();
  for (auto _ : state) {
    const std::uint32_t c = places[i++ % places.size()];
    const std::size_t point = placement.PointDeReprise();
    placement.PlacerCours(c, NonPlace, m.Geometrie.PlacesParSemaine, m.Periode[c], Hebdo::Annee);
    benchmark::DoNotOptimize(statistiques.Compteurs()[StatTrous][GenreProfesseur]);
    placement.RevenirA(point);
    benchmark::DoNotOptimize(statistiques.Compteurs()[StatTrous][GenreProfesseur]);
  }
  state.counters["ressources_par_mouvement"] = benchmark::Counter(
      static_cast<double>(statistiques.RessourcesComptees() - avant) /
      static_cast<double>(state.iterations()));
}
BENCHMARK(BM_StatistiquesParMouvement)->Unit(benchmark::kMicrosecond);

void BM_StatistiquesCompteComplet(benchmark::State& state) {
  generateur::TEcolePlacable ecole = LyceePlaceCommeTire();
  TStatistiques statistiques(ecole.Modele, {.Semaines = ecole.SemainesEvaluees});
  for (auto _ : state) {
    statistiques.CalculerStatistiques();
    benchmark::DoNotOptimize(statistiques.Compteurs()[StatTrous][GenreProfesseur]);
  }
}
BENCHMARK(BM_StatistiquesCompteComplet)->Unit(benchmark::kMicrosecond);

}  // namespace
