// The failure resolution and the optimisation pass on the generated schools
// known to be placeable. Reported: the courses placed and the run's time
// and evaluations without and with the resolution (and the resolution's
// attempts, places tried, evaluations and attempts given up on their
// budget); for the optimisation of the teachers' timetables of the placed
// collège, the statistics of teachers and classes before and after, the
// courses improved and its time. Every course placed stays placed. Besides
// the schools the engine places in a second, schools of the shapes on
// which real schools stall: weeks A and B with most courses fortnightly,
// classes whose week is nearly full, teachers often unavailable, a grid of
// 5 days of 9 places with 900 courses and more, classes split into groups
// shared with other classes; a change that makes their runs end sooner or
// place more shows in their counts.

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
         incomplets = 0, chaines = 0, chainesReussies = 0, evaluationsCalcul = 0;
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
    evaluationsCalcul = static_cast<double>(calcul.Evaluation().NombreEvaluations);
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
  state.counters["evaluations"] = evaluationsCalcul;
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

// The shapes on which real schools stall, each on a lycée of its own:
// placeable by construction, every rule on, as many courses placed as the
// run reaches (the counts say how far). In a build for the counts, a few
// classes of the same shape.
using TForme = void (*)(generateur::TTailleEcolePlacable&);
generateur::TTailleEcolePlacable FormeDifficile(TForme forme) {
  generateur::TTailleEcolePlacable t{.Professeurs = 60,
                                     .Classes = 24,
                                     .Salles = 40,
                                     .HeuresParClasse = 30,
                                     .UnSurQuinzaine = 12,
                                     .ToutesLesRegles = true};
  forme(t);
  if (Banc::PourLesComptes) {
    const std::uint32_t classes = t.Divisions ? 8 : 3;
    t.Professeurs = t.Professeurs * classes / t.Classes + 2;
    t.Salles = t.Salles * classes / t.Classes + 2;
    t.Classes = classes;
  }
  return t;
}

const struct {
  const char* Nom;
  TForme Forme;
} FormesDifficiles[] = {
    // Weeks A and B, every course a fortnight course, as in a school whose
    // courses all run one week in two, the classes busy 38 places of 40.
    {"BM_ResolutionQuinzaines",
     [](generateur::TTailleEcolePlacable& t) {
       t.UnSurQuinzaine = 1;
       t.HeuresParClasse = 38;
     }},
    // Every class busy 38 of the 40 places of its week.
    {"BM_ResolutionSemainesPleines",
     [](generateur::TTailleEcolePlacable& t) { t.HeuresParClasse = 38; }},
    // Few teachers, each unavailable up to sixteen of the places the drawn
    // timetable leaves it.
    {"BM_ResolutionProfesseursIndisponibles",
     [](generateur::TTailleEcolePlacable& t) {
       t.Professeurs = 26;
       t.IndisponibilitesParProfesseur = 16;
     }},
    // Five days of nine places, 32 classes of 42 hours: more than 1,300
    // courses.
    {"BM_ResolutionGrandeGrille",
     [](generateur::TTailleEcolePlacable& t) {
       t.PlacesParJour = 9;
       t.Classes = 32;
       t.HeuresParClasse = 42;
       t.Professeurs = 80;
       t.Salles = 50;
     }},
    // Classes by four in 16 divisions, each a group, its courses taken by
    // the whole division, by half of it or by halves of two divisions, on a
    // grid of 5 days of 9 places.
    {"BM_ResolutionGroupesPartages",
     [](generateur::TTailleEcolePlacable& t) {
       t.Divisions = true;
       t.PlacesParJour = 9;
       t.Classes = 64;
       t.HeuresParClasse = 36;
       t.Professeurs = 100;
       t.Salles = 70;
     }},
};

// Each without and with the resolution.
const bool FormesDifficilesEnregistrees = [] {
  for (const auto& f : FormesDifficiles)
    benchmark::RegisterBenchmark(f.Nom,
                                 [forme = f.Forme](benchmark::State& state) {
                                   Calculer(state, FormeDifficile(forme), false);
                                 })
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  return true;
}();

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
