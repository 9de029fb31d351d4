// The study-hall computations of one week on the generated lycée (90
// classes, 300 parts and groups, 2,000 students), every reason and range,
// each course's state as the decided absences give it: the classes' ranges
// (under 80 ms) and the students' slots (under 250 ms), the occupations of
// the classes and parts computed once for the week and then read from memory.

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/TailleBanc.h"
#include "features/absences/WinAbsen.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinRegime.h"
#include "print/plannings/WinPermanenceClasse.h"
#include "print/plannings/WinPermanenceEleve.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;

struct Lycee {
  generateur::TProgrammeDeBase Programme{std::vector<Modules::TModule>{}};
  generateur::TBaseGeneree Base;

  Lycee() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), generateur::College()), Base,
                             &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    WinEffectif::CalculerEffectifs();
    WinPermanenceClasse::Services.EtatCoursAPlace = [](std::uint32_t cours, std::int32_t place,
                                                        int semaine, std::uint8_t genre,
                                                        std::uint32_t ressource) {
      return WinAbsen::EtatCoursAPlace(cours, place, semaine, genre, ressource);
    };
  }
};

Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

void BM_PlagesDesClassesDUneSemaine(benchmark::State& state) {
  LeLycee();
  TPermanenceClasse p;
  p.Semaine = 3;
  p.Motifs = 7;
  p.PlagesHoraires = 7;
  p.Population = TPermanenceClasse::PopulationTout;
  for (auto _ : state) p.Calculer();
  std::size_t ressources = 0;
  for (const TPlagePermanenceClasse* g : p.Plages()) ressources += static_cast<std::size_t>(g->NombreRessources());
  state.counters["classes"] = static_cast<double>(LeLycee().Base.Classes.size());
  state.counters["plages"] = static_cast<double>(p.Plages().size());
  state.counters["ressources"] = static_cast<double>(ressources);
}
BENCHMARK(BM_PlagesDesClassesDUneSemaine)->Unit(benchmark::kMillisecond);

void BM_PermanencesDesElevesDUneSemaine(benchmark::State& state) {
  LeLycee();
  TPermanenceEleve p;
  p.Semaine = 3;
  p.Motifs = 7;
  p.Plages = 7;
  WinRegime::Unite().Parcourir(0, [&] {
    p.Regimes.push_back(WinRegime::Unite().NumeroCourant());
    return false;
  });
  for (auto _ : state) p.Calculer();
  std::size_t eleves = 0;
  for (const TPlagePermanence& s : p.PlagesPermanence()) eleves += s.Eleves.size();
  state.counters["plages"] = static_cast<double>(p.PlagesPermanence().size());
  state.counters["eleves"] = static_cast<double>(eleves);
  state.counters["inscrits"] = static_cast<double>(LeLycee().Base.Eleves.size());
}
BENCHMARK(BM_PermanencesDesElevesDUneSemaine)->Unit(benchmark::kMillisecond);

}  // namespace
