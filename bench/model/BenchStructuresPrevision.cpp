// Next year's needs of the generator's lycée counted by planned-class
// headcount: after one number of structures typed on its largest level,
// the rows of the level rebuilt with the headcounts' distribution and the
// totals (the display's refresh; target: under 50 ms); the same counted by
// formation headcount (target: under 20 ms), and the automatic count of a
// level's classes and groups (target: under 50 ms).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

#include "bench/support/TailleBanc.h"
#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinStructurePRV.h"
#include "model/forecast/WinAffStructurePrev.h"
#include "model/relations/WinStructureClassePrev.h"
#include "store/NetBase.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;
namespace Str = WinStructureClassePrev;

// Built once in base 0 and shared by the three benchmarks, which therefore also share the changes
// each makes. The constructor generates the school, then walks two tables to pick the fullest
// levels, so that the rows rebuilt are as many as the data allows.
struct Lycee {
  generateur::TProgrammeDeBase Programme;
  generateur::TBaseGeneree Base;
  std::uint32_t Niveau = 0;
  std::uint32_t NiveauFormations = 0;  // the level of the most forecast structures
  Lycee() {
    Programme.NouvelleBase(0);
    std::string erreur;
    generateur::TTaille college = generateur::College();
    // These fields alter only the college size given to Banc::Taille; the lycée size goes in as
    // generateur::Lycee() returns it.
    college.Formations = 4;
    college.RelationsParFormation = 10;
    college.ClassesPrev = 12;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), college), Base, &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    std::map<std::uint32_t, std::uint32_t> parNiveau;
    WinClassePrev::Unite().Parcourir(0, [&parNiveau] {
      ++parNiveau[WinClassePrev::Unite().Tampon()->Niveau];
      return false;
    });
    std::uint32_t plus = 0;
    // Level 0 is skipped. The map is in rising order and the test is strict, so a tie goes to the
    // lowest number: counts {3: 5, 7: 9, 8: 9} give level 7.
    for (const auto& [niveau, n] : parNiveau)
      if (niveau != 0 && n > plus) plus = n, Niveau = niveau;
    std::map<std::uint32_t, std::uint32_t> structures;
    WinStructurePRV::Unite().Parcourir(0, [&structures] {
      ++structures[WinStructurePRV::Unite().Tampon()->Niveau];
      return false;
    });
    // Without this reset a level of structures would have to beat the planned classes' maximum to
    // be chosen.
    plus = 0;
    for (const auto& [niveau, n] : structures)
      if (niveau != 0 && n > plus) plus = n, NiveauFormations = niveau;
  }
};

// The school is generated on the first call, which each benchmark makes before its loop, so the
// generation is never timed.
Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

void BM_BesoinsDuNiveauApresUnNombreSaisi(benchmark::State& state) {
  Lycee& l = LeLycee();
  NetBase::BaseCourante = 0;
  TInfosAffichageStructureClassePrev d;
  d.Deploye = true;
  d.DefinirNiveau(l.Niveau);
  std::uint32_t structure = 0;
  // There is no break, so the last matching row gives the structure; 0 means that none was found.
  for (const auto& ligne : d.Lignes())
    if (ligne.NiveauLigne == 0 && ligne.EstGroupe) structure = ligne.Numero;
  if (structure == 0) {
    state.SkipWithError("no group structure on the level");
    return;
  }
  std::int32_t n = 1;
  for (auto _ : state) {
    // The move comes first because the change applies to the current structure.
    if (!Str::AllerALaStructureClassePrev(structure) ||
        !Str::ModifierNombreStructuresStructureClassePrevCourante(n))
      state.SkipWithError("the count was not stored");
    // Runs 1, 2, 3, 4, 5, then 5 % 5 + 1 = 1 again: two passes in a row never store the same
    // number.
    n = n % 5 + 1;
    // The level is the same as before; setting it again is the refresh being measured.
    d.DefinirNiveau(l.Niveau);
  }
  state.counters["lignes"] = static_cast<double>(d.Lignes().size());
  state.counters["classesPrev"] =
      static_cast<double>(WinClassePrev::NombreDeClassesPrevDuNiveau(l.Niveau));
}
BENCHMARK(BM_BesoinsDuNiveauApresUnNombreSaisi)->Unit(benchmark::kMillisecond);

void BM_BesoinsDesFormationsApresUnNombreSaisi(benchmark::State& state) {
  Lycee& l = LeLycee();
  NetBase::BaseCourante = 0;
  TInfosAffichageStructureMefPrev d;
  d.Deploye = true;
  d.DefinirNiveau(l.NiveauFormations);
  std::uint32_t structure = 0;
  // Here a row must bear a structure number and not be a group; again the last one wins.
  for (const auto& ligne : d.Lignes())
    if (ligne.Numero != 0 && !ligne.EstGroupe) structure = ligne.Numero;
  if (structure == 0) {
    state.SkipWithError("no class structure on the level");
    return;
  }
  std::uint32_t n = 1;
  for (auto _ : state) {
    if (!WinStructurePRV::AllerALaStructurePRV(structure) ||
        !WinStructurePRV::ModifierNombreClassesEtMettreAJourStructurePRVCourante(n, nullptr))
      state.SkipWithError("the count was not stored");
    n = n % 5 + 1;
    d.DefinirNiveau(l.NiveauFormations);
  }
  state.counters["lignes"] = static_cast<double>(d.Lignes().size());
}
BENCHMARK(BM_BesoinsDesFormationsApresUnNombreSaisi)->Unit(benchmark::kMillisecond);

void BM_CalculAutomatiqueDuNiveau(benchmark::State& state) {
  Lycee& l = LeLycee();
  NetBase::BaseCourante = 0;
  TInfosAffichageStructureMefPrev d;
  d.Deploye = true;
  d.DefinirNiveau(l.NiveauFormations);
  std::uint32_t incalculables = 0;
  // Nothing is reset between passes, so from the second one on the calculation meets the counts
  // left by the previous pass. Only the last result is reported.
  for (auto _ : state) incalculables = d.CalculerNombreStructures(false);
  state.counters["incalculables"] = static_cast<double>(incalculables);
  state.counters["lignes"] = static_cast<double>(d.Lignes().size());
}
BENCHMARK(BM_CalculAutomatiqueDuNiveau)->Unit(benchmark::kMillisecond);

}  // namespace
