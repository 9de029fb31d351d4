// What next year costs on the generator's lycée: after one number of
// structures typed, the cost of three levels recomputed (the cost display's
// refresh), counted by planned-class headcount (target: under 150 ms) and
// by formation headcount (target: under 30 ms); and the forecast of hours
// per discipline built again (every discipline, every teacher; target:
// under 50 ms).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/TailleBanc.h"
#include "model/forecast/WinStructurePRV.h"
#include "forecast/ui/WinCoutStructurePRV.h"
#include "forecast/ui/WinPrevisionTRMD.h"
#include "model/relations/WinStructureClassePrev.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;
namespace Str = WinStructureClassePrev;

struct LyceeCouts {
  generateur::TProgrammeDeBase Programme;
  generateur::TBaseGeneree Base;
  std::vector<std::uint32_t> Niveaux;
  LyceeCouts() {
    Programme.NouvelleBase(0);
    std::string erreur;
    generateur::TTaille college = generateur::College();
    college.Formations = 4;
    college.RelationsParFormation = 10;
    college.ClassesPrev = 12;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), college), Base, &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    // The cost unit's start-up installs its walk of the formation
    // structures (the program runs it with the forecast screens' modules).
    WinCoutStructurePRV::Initialiser();
    Niveaux = WinCoutStructurePRV::NiveauxAvecMEF();
    if (Niveaux.size() > 3) Niveaux.resize(3);
  }
};

LyceeCouts& LeLycee() {
  static LyceeCouts lycee;
  return lycee;
}

void BM_CoutDeTroisNiveauxApresUnNombreSaisi(benchmark::State& state) {
  LyceeCouts& l = LeLycee();
  NetBase::BaseCourante = 0;
  std::uint32_t structure = 0;
  Str::Unite().Parcourir(0, [&structure] {
    structure = Str::Unite().NumeroCourant();
    return true;
  });
  TCoutStructure couts;
  couts.NiveauxCalcules = l.Niveaux;
  std::int32_t n = 1;
  for (auto _ : state) {
    if (structure != 0 && (!Str::AllerALaStructureClassePrev(structure) ||
                           !Str::ModifierNombreStructuresStructureClassePrevCourante(n)))
      state.SkipWithError("the count was not stored");
    n = n % 5 + 1;
    couts.Calculer(true);
  }
  state.counters["niveaux"] = static_cast<double>(couts.Niveaux().size());
  state.counters["lignes"] = static_cast<double>(couts.Lignes().size());
  if (couts.Lignes().empty()) state.SkipWithError("no cost row");
}
BENCHMARK(BM_CoutDeTroisNiveauxApresUnNombreSaisi)->Unit(benchmark::kMillisecond);

void BM_CoutDeTroisNiveauxParFormationApresUnNombreSaisi(benchmark::State& state) {
  LyceeCouts& l = LeLycee();
  NetBase::BaseCourante = 0;
  // A formation structure of the first level costed.
  std::uint32_t structure = 0;
  if (!l.Niveaux.empty())
    WinStructurePRV::ParcourirStructuresPRVDuNiveau(l.Niveaux.front(), [&structure] {
      structure = WinStructurePRV::Unite().NumeroCourant();
      return true;
    });
  if (structure == 0) {
    state.SkipWithError("no formation structure on the first level");
    return;
  }
  TCoutStructure couts;
  couts.NiveauxCalcules = l.Niveaux;
  std::uint32_t n = 1;
  for (auto _ : state) {
    if (!WinStructurePRV::AllerALaStructurePRV(structure) ||
        !WinStructurePRV::ModifierNombreClassesEtMettreAJourStructurePRVCourante(n, nullptr))
      state.SkipWithError("the count was not stored");
    n = n % 5 + 1;
    couts.Calculer(false);
  }
  state.counters["niveaux"] = static_cast<double>(couts.Niveaux().size());
  state.counters["lignes"] = static_cast<double>(couts.Lignes().size());
  if (couts.Lignes().empty()) state.SkipWithError("no cost row");
}
BENCHMARK(BM_CoutDeTroisNiveauxParFormationApresUnNombreSaisi)->Unit(benchmark::kMillisecond);

void BM_TableauDesMoyensHoraires(benchmark::State& state) {
  LeLycee();
  NetBase::BaseCourante = 0;
  TPrevisionTRMD t;
  for (auto _ : state) t.Calculer(true);
  state.counters["disciplines"] = static_cast<double>(t.Lignes().size());
  state.counters["professeurs"] = static_cast<double>(WinProfesseur::Unite().Nombre());
  if (t.Lignes().empty()) state.SkipWithError("no discipline row");
}
BENCHMARK(BM_TableauDesMoyensHoraires)->Unit(benchmark::kMillisecond);

}  // namespace
