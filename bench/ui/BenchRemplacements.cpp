// The summary of replacements on the generator's large lycée (160 teachers,
// 200 absences, a third decided occurrence by occurrence): the summary of
// 20 substitutes over the whole year, with the list of every teacher who
// replaced that the display builds first.

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "features/absences/WinAbsen.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinAbsence.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "ui/resources/replacements/WinAffRecapitulatifRemplacement.h"

namespace {

using namespace zem;

struct LyceeRemplacements {
  generateur::TProgrammeDeBase Programme;
  generateur::TBaseGeneree Base;
  std::vector<std::uint32_t> Remplacants;

  LyceeRemplacements() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, generateur::Lycee(), Base, &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    WinAbsen::DateDebutAbsences = infos.DateDebutAnnee;
    WinAbsen::DateFinAbsences = infos.DateFinAnnee;
    // The substitutes of the decided absences first, then other teachers: 20.
    for (const std::uint32_t p : WinAffRecapitulatifRemplacement::ListerRemplacantsDuRecapitulatif())
      if (Remplacants.size() < 20) Remplacants.push_back(p);
    for (const std::uint32_t p : Base.Professeurs)
      if (Remplacants.size() < 20) Remplacants.push_back(p);
    if (WinAffRecapitulatifRemplacement::Lignes().empty())
      throw std::runtime_error("nobody replaced anything");
  }
};

LyceeRemplacements& LeLycee() {
  static LyceeRemplacements lycee;
  return lycee;
}

// Target: under 200 ms.
void BM_RecapitulatifDeVingtRemplacants(benchmark::State& state) {
  LyceeRemplacements& l = LeLycee();
  for (auto _ : state) {
    benchmark::DoNotOptimize(WinAffRecapitulatifRemplacement::ListerRemplacantsDuRecapitulatif());
    WinAffRecapitulatifRemplacement::ConstruireRecapitulatif(l.Remplacants, 2, true);
  }
  state.counters["lignes"] =
      static_cast<double>(WinAffRecapitulatifRemplacement::NombreLignesVisibles());
}
BENCHMARK(BM_RecapitulatifDeVingtRemplacants)->Unit(benchmark::kMillisecond);

}  // namespace
