// The teachers list on the large lycée of the generator: its rows sorted
// again by each column in turn; and the occupancy rate of every teacher,
// class, part of class and room.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/ui/LyceeDesListes.h"
#include "framework/Ensemble.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "ui/lists/WinResso.h"
#include "ui/resources/teachers/WinAffProfesseur.h"

namespace {

using namespace zem;
namespace AP = WinAffProfesseur;

void BM_ListeProfesseursTrieeParChaqueColonne(benchmark::State& state) {
  bancs::LyceeDesListes();
  AP::TSourceProfesseurs source(AP::ColProfNom, AP::OptionTous);
  source.Actualiser();
  std::uint8_t colonne = AP::ColProfNom;
  for (auto _ : state) {
    colonne = static_cast<std::uint8_t>(colonne % (AP::NombreColonnes - 1) + 1);
    source.DefinirColonneTri(colonne);
    source.Actualiser();
  }
  state.counters["lignes"] = source.Nombre();
}
BENCHMARK(BM_ListeProfesseursTrieeParChaqueColonne)->Unit(benchmark::kMillisecond);

// The records of a table but its default one.
template <class U>
std::vector<std::uint32_t> Numeros(U& unite) {
  std::vector<std::uint32_t> v;
  const std::uint32_t parDefaut = unite.NumeroParDefaut();
  unite.Parcourir(0, [&] {
    if (unite.NumeroCourant() != parDefaut) v.push_back(unite.NumeroCourant());
    return false;
  });
  return v;
}

void BM_TauxOccupationDeToutesLesRessources(benchmark::State& state) {
  bancs::LyceeDesListes();
  const std::vector<std::pair<std::uint8_t, std::vector<std::uint32_t>>> ressources = {
      {0, Numeros(WinProfesseur::Unite())},
      {2, Numeros(WinClasse::Unite())},
      {3, Numeros(WinPartieDeClasse::Unite())},
      {4, Numeros(WinSalle::Unite())}};
  std::size_t nombre = 0;
  for (auto _ : state) {
    nombre = 0;
    for (const auto& [genre, numeros] : ressources)
      for (const std::uint32_t n : numeros) {
        benchmark::DoNotOptimize(
            WinResso::TauxOccupationRessource(genre, n, 0, TypeDomaineHebdomadaire{}));
        ++nombre;
      }
  }
  state.counters["ressources"] = static_cast<double>(nombre);
}
BENCHMARK(BM_TauxOccupationDeToutesLesRessources)->Unit(benchmark::kMillisecond);

}  // namespace
