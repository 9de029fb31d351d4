// The courses not ensured and the statistics of the generator's large
// lycée (160 teachers, 90 classes, about a thousand absences over the year,
// a third decided): the rows of every teacher (goal under 300 ms) and of
// every class (goal under 300 ms) over the year, the summary of the year
// (goal under 300 ms) and one new sort of it (goal under 50 ms), and the
// statistics of the year (goal under 150 ms).

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "bench/support/TailleBanc.h"
#include "features/absences/WinAbsen.h"
#include "features/absences/WinAssure.h"
#include "features/absences/WinResumeAbsence.h"
#include "features/absences/WinStatAbsences.h"
#include "model/relations/WinPreference.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;

struct AnneeDAbsences {
  generateur::TProgrammeDeBase Programme;
  generateur::TBaseGeneree Base;

  AnneeDAbsences() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), generateur::College()), Base,
                            &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    WinAbsen::DateDebutAbsences = WinAbsen::DateDebutStatistiques = infos.DateDebutAnnee;
    WinAbsen::DateFinAbsences = WinAbsen::DateFinStatistiques = infos.DateFinAnnee;
  }
};

AnneeDAbsences& LAnnee() {
  static AnneeDAbsences a;
  return a;
}

void BM_CoursNonAssuresDesProfesseurs(benchmark::State& state) {
  LAnnee();
  const auto profs = WinAssure::TousLesProfesseurs();
  for (auto _ : state) WinAssure::CalculerServicesAbsentsProfesseurs(profs);
  state.counters["lignes"] = static_cast<double>(WinAssure::LignesProfesseurs().size());
}
BENCHMARK(BM_CoursNonAssuresDesProfesseurs)->Unit(benchmark::kMillisecond);

void BM_CoursNonAssuresDesClasses(benchmark::State& state) {
  LAnnee();
  const auto classes = WinAssure::ToutesLesClasses();
  for (auto _ : state) WinAssure::CalculerServicesAbsentsClasses(classes);
  state.counters["lignes"] = static_cast<double>(WinAssure::LignesClasses().size());
}
BENCHMARK(BM_CoursNonAssuresDesClasses)->Unit(benchmark::kMillisecond);

void BM_ResumeDesAbsences(benchmark::State& state) {
  LAnnee();
  for (auto _ : state) WinResumeAbsence::CalculerResume();
  state.counters["lignes"] = static_cast<double>(WinResumeAbsence::Lignes().size());
}
BENCHMARK(BM_ResumeDesAbsences)->Unit(benchmark::kMillisecond);

void BM_NouveauTriDuResume(benchmark::State& state) {
  LAnnee();
  WinResumeAbsence::CalculerResume();
  bool bascule = false;
  for (auto _ : state) {
    WinResumeAbsence::ColonneTri1() = bascule ? "ColNomProf" : "ColRemplacant";
    bascule = !bascule;
    WinResumeAbsence::RecalculerCles();
  }
}
BENCHMARK(BM_NouveauTriDuResume)->Unit(benchmark::kMillisecond);

void BM_StatistiquesDeLAnnee(benchmark::State& state) {
  LAnnee();
  for (auto _ : state) WinStatAbsences::CalculerStatistiques();
  state.counters["jours"] = static_cast<double>(WinStatAbsences::Lignes().size());
}
BENCHMARK(BM_StatistiquesDeLAnnee)->Unit(benchmark::kMillisecond);

}  // namespace
