// The courses of a resource and the teaching teams on the large lycée of the
// generator: the rows of all 160 teachers built at level 3, a change of
// level over those rows, and the teaching team of every class.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/ui/LyceeDesListes.h"
#include "model/relations/WinDomaine.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinProfesseur.h"
#include "ui/resources/classes/WinAffEquipePedagogique.h"
#include "ui/resources/courses/WinAffCoursDeRessource.h"

namespace {

using namespace zem;
namespace CR = WinAffCoursDeRessource;

std::vector<CR::TRessourceSelectionnee> TousLesProfesseurs() {
  std::vector<CR::TRessourceSelectionnee> v;
  const std::uint32_t parDefaut = WinProfesseur::NumeroProfesseurParDefaut();
  WinProfesseur::Unite().Parcourir(0, [&] {
    if (WinProfesseur::Unite().NumeroCourant() != parDefaut)
      v.push_back({0, WinProfesseur::Unite().NumeroCourant()});
    return false;
  });
  return v;
}

void BM_CoursDeTousLesProfesseursNiveau3(benchmark::State& state) {
  bancs::LyceeDesListes();
  const auto selection = TousLesProfesseurs();
  CR::DefinirNiveau(CR::ListeProfesseurs, 3);
  TableCoursRessource table;
  for (auto _ : state)
    CR::ConstruireLignes(selection, CR::ListeProfesseurs, table, WinDomaine::AnneeComplete, 0);
  state.counters["professeurs"] = static_cast<double>(selection.size());
  state.counters["lignes"] = static_cast<double>(table.Lignes.size());
}
BENCHMARK(BM_CoursDeTousLesProfesseursNiveau3)->Unit(benchmark::kMillisecond);

void BM_ChangementDeNiveau(benchmark::State& state) {
  bancs::LyceeDesListes();
  TableCoursRessource table;
  CR::ConstruireLignes(TousLesProfesseurs(), CR::ListeProfesseurs, table,
                       WinDomaine::AnneeComplete, 0);
  std::int32_t niveau = 1;
  std::size_t visibles = 0;
  for (auto _ : state) {
    niveau = niveau == 1 ? 3 : 1;
    CR::ChangerNiveau(table, niveau);
    visibles = CR::LignesVisibles(table).size();
  }
  state.counters["lignes"] = static_cast<double>(visibles);
}
BENCHMARK(BM_ChangementDeNiveau)->Unit(benchmark::kMillisecond);

void BM_EquipesPedagogiquesDeToutesLesClasses(benchmark::State& state) {
  bancs::LyceeDesListes();
  std::vector<std::uint32_t> classes;
  const std::uint32_t parDefaut = WinClasse::Unite().NumeroParDefaut();
  WinClasse::Unite().Parcourir(0, [&] {
    if (WinClasse::Unite().NumeroCourant() != parDefaut)
      classes.push_back(WinClasse::Unite().NumeroCourant());
    return false;
  });
  std::uint32_t lignes = 0;
  for (auto _ : state) {
    lignes = 0;
    for (const std::uint32_t c : classes) {
      TInfosAffichageListeEquipePedagogique equipe(2, c, false, WinDomaine::AnneeComplete);
      lignes += equipe.NombreLignes();
    }
  }
  state.counters["classes"] = static_cast<double>(classes.size());
  state.counters["lignes"] = lignes;
}
BENCHMARK(BM_EquipesPedagogiquesDeToutesLesClasses)->Unit(benchmark::kMillisecond);

}  // namespace
