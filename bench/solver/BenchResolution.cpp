// The failure resolution and the optimisation pass on the generated schools
// known to be placeable. Reported: the courses placed and the run's time
// without and with the resolution (and the resolution's attempts, places
// tried, evaluations and attempts given up on their budget); for the optimisation of the teachers' timetables of the placed
// collège, the statistics of teachers and classes before and after, the
// courses improved and its time. Every course placed stays placed.

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/support/TailleBanc.h"
#include "solver/control/WinOptim.h"
#include "solver/placement/WinCalcu.h"
#include "tests/generateur/EcolesPlacables.h"

namespace {

using namespace zem;

double CoursPlaces(const TModelePlacement& m) {
  double places = 0;
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
    if (EstEtatPlace(m.Etat[c])) ++places;
  return places;
}

// The placed courses that miss some evaluated week of their kind.
double CoursIncomplets(const TModelePlacement& m, TSemaines evaluees) {
  double incomplets = 0;
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) {
    if (!EstEtatPlace(m.Etat[c])) continue;
    const TSemaines w =
        evaluees & m.DomaineDeSemaine(m.Periode[c] == SemaineAB ? SemaineAB : m.Periode[c]);
    if ((m.DomaineCours[c] & w) != w) ++incomplets;
  }
  return incomplets;
}

void Calculer(benchmark::State& state, const generateur::TTailleEcolePlacable& taille,
              bool exigerTout = true) {
  const bool avecResolution = state.range(0) != 0;
  const generateur::TEcolePlacable modele = generateur::EcolePlacable(taille, 7);
  double places = 0, secondes = 0, tentatives = 0, essais = 0, evaluations = 0, arretees = 0,
         incomplets = 0, chaines = 0, chainesReussies = 0;
  for (auto _ : state) {
    state.PauseTiming();
    generateur::TEcolePlacable ecole = modele;
    TParametresEvaluation parametres;
    parametres.SemainesEvaluees = ecole.SemainesEvaluees;
    THoteMoteur hote;
    TCalcul calcul(ecole.Modele, parametres, hote);
    std::shared_ptr<TResolution> resolution;
    if (avecResolution) {
      calcul.Options.ProfondeurResolution = 2;
      resolution = WinOptim::InstallerResolution(calcul);
    }
    state.ResumeTiming();
    const auto debut = std::chrono::steady_clock::now();
    calcul.BouclePlacement();
    secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    state.PauseTiming();
    places = CoursPlaces(ecole.Modele);
    incomplets = CoursIncomplets(ecole.Modele, ecole.SemainesEvaluees);
    if (resolution) {
      const TTravailResolution& t = resolution->Travail;
      tentatives = static_cast<double>(t.Tentatives);
      essais = static_cast<double>(t.PlacesEssayees);
      evaluations = static_cast<double>(t.Evaluations + t.EvaluationsALaPlace);
      arretees = static_cast<double>(t.TentativesArretees);
      chaines = static_cast<double>(t.Chaines);
      chainesReussies = static_cast<double>(t.ChainesReussies);
    }
    state.ResumeTiming();
  }
  state.counters["cours"] = modele.Modele.NombreCours();
  state.counters["cours_places"] = places;
  state.counters["secondes"] = secondes;
  state.counters["tentatives"] = tentatives;
  state.counters["places_essayees"] = essais;
  state.counters["evaluations_resolution"] = evaluations;
  state.counters["tentatives_arretees"] = arretees;
  state.counters["chaines"] = chaines;
  state.counters["chaines_reussies"] = chainesReussies;
  if (exigerTout && places != modele.Modele.NombreCours())
    state.SkipWithError("a placeable school was not placed whole");
  if (incomplets != 0) state.SkipWithError("a placed course misses some of its weeks");
}

void BM_ResolutionCollege(benchmark::State& state) { Calculer(state, generateur::CollegePlacable()); }
BENCHMARK(BM_ResolutionCollege)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ResolutionLycee(benchmark::State& state) { Calculer(state, Banc::Taille(generateur::LyceePlacable(), generateur::CollegePlacable())); }
BENCHMARK(BM_ResolutionLycee)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// A collège made tight: classes busy every place of the week, fewer
// teachers with sixteen unavailabilities each; placeable by construction,
// but the run alone leaves courses in failure, which the resolution places
// within its budget of work, the last of them by a chain of moves deeper
// than its passes search.
generateur::TTailleEcolePlacable CollegeSerre() {
  generateur::TTailleEcolePlacable t = generateur::CollegePlacable();
  t.HeuresParClasse = 40;
  t.Professeurs = 22;
  t.IndisponibilitesParProfesseur = 16;
  return t;
}
void BM_ResolutionCollegeSerre(benchmark::State& state) { Calculer(state, CollegeSerre(), false); }
BENCHMARK(BM_ResolutionCollegeSerre)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OptimisationCollege(benchmark::State& state) {
  generateur::TEcolePlacable ecole = generateur::EcolePlacable(generateur::CollegePlacable(), 7);
  TParametresEvaluation parametres;
  parametres.SemainesEvaluees = ecole.SemainesEvaluees;
  THoteMoteur hote;
  TCalcul calcul(ecole.Modele, parametres, hote);
  calcul.BouclePlacement();
  const double placesAvant = CoursPlaces(ecole.Modele);
  TResolution resolution(calcul, hote);
  resolution.Extrait = &calcul.Extrait;
  // The bench must end sooner than a run of the window would.
  calcul.Options.DelaiOptimisation = std::chrono::seconds(Banc::Taille(20, 2));
  TQualite professeurs, classes, professeursApres, classesApres;
  double secondes = 0;
  for (auto _ : state) {
    resolution.MesurerQualite(professeurs, classes);
    resolution.InitialiserOptimisation();
    const auto debut = std::chrono::steady_clock::now();
    resolution.Optimiser(Hebdo::Annee);
    secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    resolution.MesurerQualite(professeursApres, classesApres);
  }
  auto noter = [&](const char* nom, const TQualite& q) {
    const std::string n = nom;
    state.counters[n + "_trous"] = q.NombreTrous;
    state.counters[n + "_duree_trous"] = q.Trous;
    state.counters[n + "_isoles"] = q.Isoles;
    state.counters[n + "_demi_journees_libres"] = q.DemiJourneesLibres;
  };
  noter("prof_avant", professeurs);
  noter("prof_apres", professeursApres);
  noter("classes_avant", classes);
  noter("classes_apres", classesApres);
  state.counters["cours_ameliores"] = resolution.CoursAmeliores;
  state.counters["passes"] = resolution.PassesOptimisation;
  state.counters["places_essayees"] = static_cast<double>(resolution.Travail.PlacesEssayees);
  state.counters["profondeur"] = resolution.Travail.ProfondeurAtteinte;
  state.counters["secondes"] = secondes;
  if (CoursPlaces(ecole.Modele) != placesAvant) state.SkipWithError("the optimisation lost a course");
}
BENCHMARK(BM_OptimisationCollege)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
