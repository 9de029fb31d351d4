// The students' sheet and the study hall on the large lycée of the
// generator (2,000 students, 90 classes and their parts): the study-hall
// slots of a week for every reason, range and regime, and a student's sheet
// with its guardians read again as a refresh does.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/ui/LyceeDesListes.h"
#include "model/relations/WinRegime.h"
#include "model/resources/WinEleve.h"
#include "ui/groups/WinInfosEleve.h"
#include "print/plannings/WinPermanenceEleve.h"

namespace {

using namespace zem;
namespace I = WinInfosEleve;

// Collects the regimes once, then recomputes the same TPermanenceEleve every round, so the loop
// times Calculer alone and the two counters describe the result left by the last round.
void BM_PermanencesDUneSemaine(benchmark::State& state) {
  bancs::LyceeDesListes();
  TPermanenceEleve p;
  p.Semaine = 3;
  p.Motifs = 7;
  p.Plages = 7;
  WinRegime::Unite().Parcourir(0, [&] {
    p.Regimes.push_back(WinRegime::Unite().NumeroCourant());
    // Returning false lets the walk go on, so the regimes are all gathered; true would stop it at
    // the first.
    return false;
  });
  for (auto _ : state) p.Calculer();
  // Sums the students slot by slot: one present in three slots counts three times.
  std::size_t eleves = 0;
  for (const TPlagePermanence& s : p.PlagesPermanence()) eleves += s.Eleves.size();
  state.counters["plages"] = static_cast<double>(p.PlagesPermanence().size());
  state.counters["eleves"] = static_cast<double>(eleves);
}
BENCHMARK(BM_PermanencesDUneSemaine)->Unit(benchmark::kMillisecond);

void BM_FicheEleveEtResponsables(benchmark::State& state) {
  bancs::LyceeDesListes();
  std::uint32_t eleve = 0;
  // Returning true at the first record ends the walk, so the sheet measured is that of the first
  // student in name order. With no student, eleve stays 0.
  WinEleve::Unite().Parcourir(WinEleve::IndexNomPrenomDate, [&] {
    eleve = WinEleve::Unite().NumeroCourant();
    return true;
  });
  I::TResponsablesDeLEleve r;
  for (auto _ : state) {
    // Adding up the sizes and numbers gives the reads a result that DoNotOptimize keeps alive, so
    // the compiler cannot drop them.
    std::size_t n = 0;
    for (const I::TChampEleve c :
         {I::TChampEleve::Nom, I::TChampEleve::Prenom, I::TChampEleve::Email,
          I::TChampEleve::NumeroNational, I::TChampEleve::Lieu, I::TChampEleve::Pays,
          I::TChampEleve::MEF, I::TChampEleve::Regime, I::TChampEleve::RegimeSortie,
          I::TChampEleve::Ville})
      n += I::TexteChamp(eleve, c).size();
    for (const I::TChampEleve c : {I::TChampEleve::Lieu, I::TChampEleve::Pays, I::TChampEleve::MEF,
                                   I::TChampEleve::Regime, I::TChampEleve::RegimeSortie,
                                   I::TChampEleve::Ville})
      n += I::ChoixDuChamp(c).size();
    for (std::uint32_t o = 1; o <= I::NombreOptions; ++o) n += I::MatiereOption(eleve, o);
    n += I::PartiesDeLEleve(eleve).size() + I::ClasseDeLEleve(eleve);
    // The same r is filled again each round, as on a refresh, and its last content serves the
    // counter after the loop.
    I::ChargerResponsables(eleve, {eleve}, r);
    benchmark::DoNotOptimize(n);
  }
  state.counters["freres"] = static_cast<double>(r.Responsables[0].Freres.size());
}
BENCHMARK(BM_FicheEleveEtResponsables)->Unit(benchmark::kMillisecond);

}  // namespace
