// The whole placement run, headless (the null host), on generated schools
// known to be placeable: a collège of 25 teachers and a lycée of 160.
// Reported: the courses placed and those to place, the run's time, the
// evaluations of a course per second, the share of the run spent in the
// evaluation of courses (by the run itself: not those worked out ahead of
// its re-sorts on other cores), in the resources' part of it and in
// placement; and, on the placed lycée, the median and 99th-percentile time
// of one course evaluation. The same runs with relaxations (the base's
// violations followed) count the violations left; the lycée setting a share
// of every kind of rule is placed and evaluated the same way. Budgets: one
// evaluation of the lycée under 20 microseconds median (25 with every rule),
// the collège placed in under a second.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include "bench/support/TailleBanc.h"
#include "solver/placement/WinCalcu.h"
#include "solver/placement/violations/WinDefViolations.h"
#include "solver/placement/violations/WinGestionViolationBase.h"
#include "tests/generateur/EcolesPlacables.h"
#include "tests/generateur/EmpreinteCalcul.h"

namespace {

using namespace zem;

// With relaxations: the base's violations followed by the run, the
// relaxation of every resource's maximum hours applied.
void Calculer(benchmark::State& state, const generateur::TTailleEcolePlacable& taille,
              bool assouplir = false, std::size_t evaluateurs = 0) {
  const generateur::TEcolePlacable modele = generateur::EcolePlacable(taille, 7);
  const std::unique_ptr<TJeuDAssouplissements> jeu = WinDefViolations::CreerAssouplissements();
  if (assouplir) {
    jeu->AvecAssouplissement = true;
    for (const std::uint8_t genre : {GenreProfesseur, GenreClasse})
      jeu->Trouver(4, genre, Hebdo::Annee)->Appliquer(true);
  }
  double violations = 0;
  std::uint64_t empreinte = 0;
  double places = 0, total = 0, evaluations = 0, gardees = 0, reprises = 0, secondes = 0, evaluation = 0,
         ressources = 0, placement = 0;
  for (auto _ : state) {
    state.PauseTiming();
    generateur::TEcolePlacable ecole = modele;
    TParametresEvaluation parametres;
    parametres.SemainesEvaluees = ecole.SemainesEvaluees;
    THoteMoteur hote;
    TGestionViolationsBase gestion(ecole.Modele, *jeu);
    gestion.Rouvrir(assouplir);
    TCalcul calcul(ecole.Modele, parametres, hote, assouplir ? &gestion : nullptr);
    calcul.Options.Mesurer = true;
    calcul.Options.Evaluateurs = evaluateurs;
    state.ResumeTiming();
    const auto debut = std::chrono::steady_clock::now();
    calcul.BouclePlacement();
    const double duree = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    state.PauseTiming();
    const TModelePlacement& m = ecole.Modele;
    places = 0;
    total = 0;
    for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) {
      ++total;
      if (m.Etat[c] >= Impose && m.Etat[c] <= Pose) ++places;
    }
    evaluations = static_cast<double>(calcul.Evaluation().NombreEvaluations);
    gardees = static_cast<double>(calcul.Evaluation().NombreEvaluationsGardees);
    reprises = static_cast<double>(calcul.Evaluation().NombreEvaluationsReprises);
    secondes = duree;
    evaluation = std::chrono::duration<double>(calcul.TempsEvaluation).count();
    ressources = std::chrono::duration<double>(calcul.TempsEvaluationRessources).count();
    placement = std::chrono::duration<double>(calcul.TempsPlacement).count();
    violations = static_cast<double>(gestion.Violees().size());
    empreinte = generateur::Condense(generateur::Empreinte(m));
    state.ResumeTiming();
  }
  state.counters["cours"] = total;
  state.counters["cours_places"] = places;
  state.counters["evaluations_par_seconde"] = evaluations / secondes;
  // The evaluations asked, and those of them that kept the result of an
  // unchanged course, or gave back the values of a course whose neighbours
  // stand as at an earlier one, instead of running the rules.
  state.counters["evaluations"] = evaluations;
  state.counters["evaluations_gardees"] = gardees;
  state.counters["evaluations_reprises"] = reprises;
  state.counters["part_evaluation"] = evaluation / secondes;
  state.counters["part_evaluation_ressources"] = ressources / secondes;
  state.counters["part_placement"] = placement / secondes;
  if (assouplir) state.counters["violations"] = violations;
  // The run's digest in two halves (a counter is a double): a change of the
  // engine meant to keep the timetables keeps them.
  state.counters["empreinte_haute"] = static_cast<double>(empreinte >> 32);
  state.counters["empreinte_basse"] = static_cast<double>(empreinte & 0xffffffffu);
  if (places != total) state.SkipWithError("a placeable school was not placed whole");
}

// The lycée, which beside the tests (bench/support/TailleBanc.h) gives way
// to the collège.
generateur::TTailleEcolePlacable Lycee() {
  return Banc::Taille(generateur::LyceePlacable(), generateur::CollegePlacable());
}

// The witness runs, optimised: the digests the sanitised tests check too,
// so that both builds make the same timetables.
void BM_CalculsTemoins(benchmark::State& state) {
  bool conformes = true;
  for (auto _ : state)
    for (const generateur::TCalculTemoin& t : generateur::CalculsTemoins())
      conformes = conformes && generateur::Condense(generateur::EmpreinteDuCalcul(t)) == t.Attendu;
  if (!conformes) state.SkipWithError("a witness run gives another timetable than kept");
}
BENCHMARK(BM_CalculsTemoins)->Unit(benchmark::kMillisecond)->Iterations(1);

// With the re-sorts evaluated by the run alone (1), and ahead on the
// machine's cores as the calculation does by default (0).
void BM_CalculCollege(benchmark::State& state) {
  Calculer(state, generateur::CollegePlacable(), false, static_cast<std::size_t>(state.range(0)));
}
BENCHMARK(BM_CalculCollege)->ArgName("evaluateurs")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_CalculLycee(benchmark::State& state) {
  Calculer(state, Lycee(), false, static_cast<std::size_t>(state.range(0)));
}
BENCHMARK(BM_CalculLycee)
    ->ArgName("evaluateurs")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_CalculCollegeAvecAssouplissements(benchmark::State& state) {
  Calculer(state, generateur::CollegePlacable(), true);
}
BENCHMARK(BM_CalculCollegeAvecAssouplissements)->Unit(benchmark::kMillisecond);

void BM_CalculLyceeAvecAssouplissements(benchmark::State& state) {
  Calculer(state, Lycee(), true);
}
BENCHMARK(BM_CalculLyceeAvecAssouplissements)->Unit(benchmark::kMillisecond)->Iterations(1);

// The lycée setting a share of every kind of rule.
generateur::TTailleEcolePlacable LyceeToutesRegles() {
  generateur::TTailleEcolePlacable t = Lycee();
  t.ToutesLesRegles = true;
  return t;
}

void BM_CalculCollegeToutesRegles(benchmark::State& state) {
  generateur::TTailleEcolePlacable t = generateur::CollegePlacable();
  t.ToutesLesRegles = true;
  Calculer(state, t);
}
BENCHMARK(BM_CalculCollegeToutesRegles)->Unit(benchmark::kMillisecond);

void BM_CalculLyceeToutesRegles(benchmark::State& state) { Calculer(state, LyceeToutesRegles()); }
BENCHMARK(BM_CalculLyceeToutesRegles)->Unit(benchmark::kMillisecond)->Iterations(1);

// One measured evaluation, out of line so that a profiler counts it alone
// (the run that places the school evaluates through the same routine):
// valgrind --tool=callgrind --toggle-collect='*EvaluationMesuree*'.
[[gnu::noinline]] void EvaluationMesuree(TEvaluation& evaluation, std::uint32_t cours) {
  evaluation.EvaluerCours(cours, EvaluationChoix, Hebdo::Annee);
}

// One evaluation of each course of the placed school, each timed.
void EvaluerChaqueCours(benchmark::State& state, const generateur::TTailleEcolePlacable& taille) {
  generateur::TEcolePlacable ecole = generateur::EcolePlacable(taille, 7);
  TParametresEvaluation parametres;
  parametres.SemainesEvaluees = ecole.SemainesEvaluees;
  THoteMoteur hote;
  TCalcul calcul(ecole.Modele, parametres, hote);
  calcul.BouclePlacement();
  TEvaluation& evaluation = calcul.Evaluation();
  const std::uint32_t n = ecole.Modele.NombreCours();
  std::vector<double> temps;
  temps.reserve(n);
  std::uint32_t c = 1;
  for (auto _ : state) {
    const auto debut = std::chrono::steady_clock::now();
    EvaluationMesuree(evaluation, c);
    temps.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - debut).count());
    c = c % n + 1;
  }
  std::sort(temps.begin(), temps.end());
  state.counters["mediane_us"] = temps[temps.size() / 2];
  state.counters["p99_us"] = temps[std::min(temps.size() - 1, temps.size() * 99 / 100)];
}

void BM_EvaluationCoursLycee(benchmark::State& state) {
  EvaluerChaqueCours(state, Lycee());
}
// A fixed count of evaluations (five of each course), so that an instruction
// count under a profiler compares between two builds.
constexpr int EvaluationsMesurees = 12500;

BENCHMARK(BM_EvaluationCoursLycee)->Iterations(EvaluationsMesurees);

void BM_EvaluationCoursLyceeToutesRegles(benchmark::State& state) {
  EvaluerChaqueCours(state, LyceeToutesRegles());
}
BENCHMARK(BM_EvaluationCoursLyceeToutesRegles)->Iterations(EvaluationsMesurees);

}  // namespace
