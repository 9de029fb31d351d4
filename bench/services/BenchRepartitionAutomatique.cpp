// The automatic distribution of services on the generated lycée (its
// collège in the build for the counts): the whole run, its distribution
// pass alone, the teacher choice for a selection of services, and the
// services grid rebuilt and sorted.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/TailleBanc.h"
#include "model/repartition/ListeModules.h"
#include "model/repartition/WinAffRepartition.h"
#include "model/repartition/WinCalRepartition.h"
#include "model/repartition/WinServiceRepartitionConstruction.h"
#include "model/relations/WinServiceRepartition.h"
#include "model/resources/WinProfesseur.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;
namespace SR = WinServiceRepartition;
namespace CR = WinCalRepartition;
namespace AR = WinAffRepartition;

struct Lycee {
  generateur::TProgrammeDeBase Programme{ModulesServices()};
  generateur::TBaseGeneree Base;
  std::vector<std::uint32_t> Tetes;

  Lycee() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), generateur::College()), Base,
                             &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    SR::MettreAJourRepartition();
    SR::ParcourirServicesPeres([&] {
      Tetes.push_back(SR::Unite().NumeroCourant());
      return false;
    });
    if (Tetes.empty()) throw std::runtime_error("the lycée has no service to distribute");
  }
};

Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

void BM_RepartitionAutomatique(benchmark::State& state) {
  LeLycee();
  for (auto _ : state) CR::RepartirServices(nullptr);
  std::int64_t donnes = 0;
  SR::ParcourirServicesPeres([&] {
    donnes += SR::Unite().Tampon()->EtatService == SR::Attribue;
    return false;
  });
  if (donnes == 0) state.SkipWithError("no service was given a teacher");
  state.counters["services"] = static_cast<double>(LeLycee().Tetes.size());
  state.counters["donnes"] = static_cast<double>(donnes);
}
BENCHMARK(BM_RepartitionAutomatique)->Unit(benchmark::kMillisecond);

// The distribution pass alone: from its step to the next.
void BM_PasseDeRepartition(benchmark::State& state) {
  LeLycee();
  struct Chrono : IObservateurRepartition {
    std::chrono::steady_clock::time_point debut, fin;
    void FixerEtape(std::uint8_t e) override {
      if (e == 2) debut = std::chrono::steady_clock::now();
      if (e == 3) fin = std::chrono::steady_clock::now();
    }
  } chrono;
  for (auto _ : state) {
    CR::RepartirServices(&chrono);
    state.SetIterationTime(std::chrono::duration<double>(chrono.fin - chrono.debut).count());
  }
}
BENCHMARK(BM_PasseDeRepartition)->UseManualTime()->Unit(benchmark::kMillisecond);

// The teacher choice of the selection list for ten services of one
// discipline, every filter off: a row per teacher with his balance (the
// admissible teachers, then the causes of every other), and the lines of
// the discipline's needs above the list.
void BM_ChoixProfesseurPourServices(benchmark::State& state) {
  Lycee& l = LeLycee();
  const std::uint32_t discipline = SR::Unite().Valeur(l.Tetes.front(), &TServiceRepartition::Discipline);
  std::vector<std::uint32_t> services;
  for (std::uint32_t s : l.Tetes)
    if (services.size() < 10 && SR::Unite().Valeur(s, &TServiceRepartition::Discipline) == discipline)
      services.push_back(s);
  AR::FiltreDiscipline = AR::FiltreMatieres = AR::FiltreLibres = false;
  std::size_t lignes = 0;
  for (auto _ : state) {
    const std::vector<AR::TLigneChoix> choix = AR::RemplirChoixProfesseur(services);
    lignes = choix.size();
    benchmark::DoNotOptimize(AR::CommentaireChoix(AR::ContexteChoix(services)));
  }
  AR::FiltreDiscipline = AR::FiltreMatieres = AR::FiltreLibres = true;
  state.counters["lignes"] = static_cast<double>(lignes);
}
BENCHMARK(BM_ChoixProfesseurPourServices)->Unit(benchmark::kMillisecond);

void BM_GrilleReconstruiteEtTriee(benchmark::State& state) {
  LeLycee();
  WinAffRepartition::TGrille grille;
  std::int32_t colonne = 0;
  for (auto _ : state) {
    WinAffRepartition::ColonneTriRegroupement = 1 + colonne++ % 8;
    grille.Reconstruire(true);
    benchmark::DoNotOptimize(grille.NombreVisibles());
  }
  if (grille.Lignes().empty()) state.SkipWithError("the grid is empty");
}
BENCHMARK(BM_GrilleReconstruiteEtTriee)->Unit(benchmark::kMillisecond);

}  // namespace
