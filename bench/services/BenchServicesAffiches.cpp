// The services of the teachers and of the classes on the generator's
// lycée (its collège in the build for the counts), every course extracted:
// the rows of each mode computed; every level opened; a selection of rows
// turned into the course selection; the lines of the teachers' services
// print, and those of every student's sheet.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/TailleBanc.h"
#include "model/repartition/ListeModules.h"
#include "features/services/WinAffService.h"
#include "features/services/WinServi.h"
#include "features/services/impressions/WinImpService.h"
#include "framework/DateHeure.h"
#include "model/courses/WinCours.h"
#include "model/resources/WinEleve.h"
#include "store/Xi.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "ui/groups/impressions/WinImpInfosEleveIdent.h"

namespace {

using namespace zem;
namespace S = WinServi;

struct Lycee {
  generateur::TProgrammeDeBase Programme{ModulesServices()};
  generateur::TBaseGeneree Base;

  Lycee() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), generateur::College()), Base,
                             &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    S::Initialiser();
    WinAffService::Initialiser();
    // Every course shown.
    std::vector<std::uint32_t> cours;
    WinCours::Unite().Parcourir(0, [&] {
      cours.push_back(WinCours::Unite().NumeroCourant());
      return false;
    });
    for (const std::uint32_t c : cours) {
      if (!WinCours::Unite().AllerA(c)) continue;
      WinCours::Unite().Tampon()->EstExtrait = true;
      WinCours::Unite().Tampon()->DansDomaine = true;
      Xi::Modifier(WinCours::Unite().Handle());
    }
  }
};

Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

void Calculer(bool classes, int niveau) {
  S::ModeClasses = classes;
  S::NiveauxDeploiement[classes ? 1 : 0] = niveau;
  S::CreerLignesServices();
  S::CalculerServices();
}

void BM_LignesDesProfesseurs(benchmark::State& state) {
  LeLycee();
  for (auto _ : state) Calculer(false, 1);
  state.counters["lignes"] = static_cast<double>(S::NombreLignes());
  if (S::NombreLignes() == 0) state.SkipWithError("no row");
}
BENCHMARK(BM_LignesDesProfesseurs)->Unit(benchmark::kMillisecond);

void BM_LignesDesClasses(benchmark::State& state) {
  LeLycee();
  for (auto _ : state) Calculer(true, 1);
  state.counters["lignes"] = static_cast<double>(S::NombreLignes());
  if (S::NombreLignes() == 0) state.SkipWithError("no row");
}
BENCHMARK(BM_LignesDesClasses)->Unit(benchmark::kMillisecond);

// Every level of the teachers' display in turn, from 1 to 4.
void BM_OuvrirChaqueNiveau(benchmark::State& state) {
  LeLycee();
  Calculer(false, 1);
  for (auto _ : state)
    for (int n = 1; n <= 4; ++n) S::DeployerAuNiveau(n);
  state.counters["visibles"] = static_cast<double>(S::NombreLignesVisibles());
}
BENCHMARK(BM_OuvrirChaqueNiveau)->Unit(benchmark::kMillisecond);

// A screenful of course rows selected (40), turned into their courses and
// every row of those courses.
void BM_SelectionVersCours(benchmark::State& state) {
  LeLycee();
  Calculer(false, 4);
  std::vector<std::uint32_t> rangs;
  for (std::uint32_t r = 1; r <= S::NombreLignesVisibles() && rangs.size() < 40; ++r)
    if (S::Ligne(S::LigneAuRang(r)).Cours != 0) rangs.push_back(r);
  std::size_t cours = 0;
  for (auto _ : state) {
    const S::TSelectionLignes s = S::SelectionDesLignes(rangs);
    cours = s.Cours.size();
    benchmark::DoNotOptimize(s.RangsASelectionner.data());
  }
  state.counters["cours"] = static_cast<double>(cours);
  if (cours == 0) state.SkipWithError("no course selected");
}
BENCHMARK(BM_SelectionVersCours)->Unit(benchmark::kMillisecond);

// Target: under 200 ms optimised.
void BM_LignesImpressionServicesProfesseurs(benchmark::State& state) {
  LeLycee();
  Calculer(false, 4);
  S::DeployerAuNiveau(4);
  std::uint32_t n = 0;
  for (auto _ : state) {
    WinImpService::TLignesService lignes(60);
    WinImpService::ConstruireLignesProfesseurs({}, false, XeConstantes::JeuCouleurs(0), lignes);
    n = lignes.Nombre();
  }
  state.counters["lignes"] = static_cast<double>(n);
  if (n == 0) state.SkipWithError("no line");
}
BENCHMARK(BM_LignesImpressionServicesProfesseurs)->Unit(benchmark::kMillisecond);

// Target: under 2 s optimised for the lycée's 2,000 students.
void BM_LignesFichesDesEleves(benchmark::State& state) {
  LeLycee();
  std::vector<std::uint32_t> eleves;
  WinEleve::Unite().Parcourir(0, [&] {
    eleves.push_back(WinEleve::Unite().NumeroCourant());
    return false;
  });
  std::uint32_t n = 0;
  for (auto _ : state) {
    WinImpInfosEleveIdent::TLignesFiche lignes(70);
    WinImpInfosEleveIdent::ConstruireLignes(eleves, Now(), lignes);
    n = lignes.Nombre();
  }
  state.counters["eleves"] = static_cast<double>(eleves.size());
  state.counters["lignes"] = static_cast<double>(n);
  if (n == 0) state.SkipWithError("no line");
}
BENCHMARK(BM_LignesFichesDesEleves)->Unit(benchmark::kMillisecond);

}  // namespace
