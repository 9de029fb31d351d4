// The calculation assistant's checks on the generated lycée (160 teachers,
// 90 classes, about 2,500 courses), every course counted as not placed so
// that every capacity test runs for every resource: the occupation of the
// classes, of the teachers and of the rooms, the teaching teams seen from
// the classes, the courses without a place. Reported: the time of each check
// and the resources it analysed per second, and the problems found (the
// school is placeable: none is expected but those of its teachers' own
// limits). The span table is reset, not rebuilt, for each resource, slice
// and week kind, and the parts' search is a bound search: an analysis of a
// resource should stay in the tens of microseconds.

#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

#include "bench/support/TailleBanc.h"
#include "solver/control/WinDiagnoBase.h"
#include "tests/generateur/EcolesPlacables.h"

namespace {

using namespace zem;

std::vector<std::uint32_t> DeUnA(std::uint32_t n) {
  std::vector<std::uint32_t> v(n);
  std::iota(v.begin(), v.end(), 1u);
  return v;
}

enum TControle : int { Classes, Professeurs, Salles, Equipes, CoursSansPlace };

void Controler(benchmark::State& state) {
  const generateur::TTailleEcolePlacable taille = Banc::Taille(generateur::LyceePlacable(), generateur::CollegePlacable());
  const generateur::TEcolePlacable ecole = generateur::EcolePlacable(taille, 7);
  const auto controle = static_cast<TControle>(state.range(0));
  const std::vector<std::uint32_t> classes = DeUnA(taille.Classes);
  const std::vector<std::uint32_t> professeurs = DeUnA(taille.Professeurs);
  const std::vector<std::uint32_t> salles = DeUnA(taille.Salles);
  std::size_t problemes = 0;
  double ressources = 0;
  for (auto _ : state) {
    TAssistantCalcul a(ecole.Modele, Hebdo::Annee);
    a.RespecterCoursPlaces = false;
    switch (controle) {
      case Classes:
        a.ControlerOccupation(GenreClasse, classes);
        ressources += static_cast<double>(classes.size());
        break;
      case Professeurs:
        a.ControlerOccupation(GenreProfesseur, professeurs);
        ressources += static_cast<double>(professeurs.size());
        break;
      case Salles:
        a.ControlerOccupation(GenreSalle, salles);
        ressources += static_cast<double>(salles.size());
        break;
      case Equipes:
        a.ControlerEquipesClasses(classes);
        ressources += static_cast<double>(classes.size());
        break;
      case CoursSansPlace:
        a.ControlerCoursSansPlace();
        ressources += static_cast<double>(ecole.Modele.NombreCours());
        break;
    }
    problemes = a.Problemes().Nombre();
    benchmark::DoNotOptimize(problemes);
  }
  state.counters["problemes"] = static_cast<double>(problemes);
  {
    // The demand of the first class over both weeks, as a check of the school.
    TAssistantCalcul a(ecole.Modele, Hebdo::Annee);
    a.AnalyserRessource(GenreClasse, 1, Hebdo::Annee, 2);
    state.counters["demande"] = a.DemandeCourante();
  }
  state.counters["analyses/s"] = benchmark::Counter(ressources, benchmark::Counter::kIsRate);
}

BENCHMARK(Controler)
    ->ArgName("controle")
    ->DenseRange(Classes, CoursSansPlace)
    ->Unit(benchmark::kMillisecond);

}  // namespace
