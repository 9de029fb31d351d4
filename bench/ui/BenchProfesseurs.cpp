// The teachers list on the large lycée of the generator: its rows sorted
// again by each column in turn; built and sorted by name; sorted by a
// computed column with every row stale; a page of the list window painted
// (characteristics, then statistics);
// 50 teachers deleted with their checks; and the occupancy rate of every
// teacher, class, part of class and room.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <string>
#include <vector>

#include "bench/ui/LyceeDesListes.h"
#include "framework/Ensemble.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/lists/WinResso.h"
#include "ui/resources/teachers/FicListeProfesseur.h"
#include "ui/resources/teachers/WinAffProfesseur.h"
#include "ui/skin/XeSkinListe.h"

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

// Target: under 10 ms.
void BM_ListeProfesseursConstruiteTrieeParNom(benchmark::State& state) {
  bancs::LyceeDesListes();
  std::uint32_t lignes = 0;
  for (auto _ : state) {
    AP::TSourceProfesseurs source(AP::ColProfNom, AP::OptionTous);
    source.Actualiser();
    lignes = source.Nombre();
  }
  state.counters["lignes"] = lignes;
}
BENCHMARK(BM_ListeProfesseursConstruiteTrieeParNom)->Unit(benchmark::kMillisecond);

// Sorted by the overtime, which every teacher's services make, each row
// computed again. Target: under 200 ms.
void BM_ListeProfesseursTrieeParColonneCalculee(benchmark::State& state) {
  bancs::LyceeDesListes();
  AP::TSourceProfesseurs source(AP::ColProfHSA, AP::OptionTous);
  source.Actualiser();
  for (auto _ : state) {
    source.Invalider();
    source.Actualiser();
  }
  state.counters["lignes"] = source.Nombre();
}
BENCHMARK(BM_ListeProfesseursTrieeParColonneCalculee)->Unit(benchmark::kMillisecond);

// A page of the teachers list window (its 45 columns) painted, with its
// characteristics (argument 0) or its statistics (1). Target: under 16 ms.
void BM_PageListeProfesseursPeinte(benchmark::State& state) {
  bancs::LyceeDesListes();
  auto& modes = WinParametreUtilisateur::Parametres().StatistiquesListes;
  modes[0] = state.range(0) != 0 ? 1 : 0;
  TFicheListeProfesseurs fiche;
  fiche.DefinirColonnes();
  TXeSkinListe& liste = *fiche.ListeProfesseurs;
  QWidget fenetre;
  liste.setParent(&fenetre);
  liste.setGeometry(0, 0, 1200, 800);
  fenetre.resize(1200, 800);
  fenetre.show();
  fiche.Lignes()->Actualiser();
  liste.InitialiserLignes(static_cast<int>(fiche.Lignes()->Nombre()), 2);
  QApplication::processEvents();
  QImage image(liste.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    liste.render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
  state.counters["lignes"] = fiche.Lignes()->Nombre();
  liste.setParent(nullptr);
  liste.deleteLater();
  modes[0] = 0;
}
BENCHMARK(BM_PageListeProfesseursPeinte)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 50 teachers without courses deleted from a list, each checked for what
// refers to him, the question answered Yes. Target: under 500 ms.
void BM_CinquanteProfesseursSupprimes(benchmark::State& state) {
  bancs::LyceeDesListes();
  auto ancienne = VclDialogue::DefinirProcAfficherMessage(
      [](bool, const std::string&, const std::string&, std::uint8_t, TBoutonsMessage, QWidget*,
         std::int32_t, std::int32_t, std::int32_t, bool) { return std::int32_t{mrYes}; });
  int serie = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<std::uint32_t> professeurs;
    for (int i = 0; i < 50; ++i) {
      std::string nom = "Passager";
      nom += std::to_string(serie);
      if (!WinProfesseur::CreerProfesseur(nom, std::to_string(i)))
        state.SkipWithError("a teacher was not created");
      professeurs.push_back(WinProfesseur::Unite().NumeroCourant());
    }
    ++serie;
    state.ResumeTiming();
    if (!AP::SupprimerProfesseurs(professeurs)) state.SkipWithError("nothing was deleted");
  }
  VclDialogue::DefinirProcAfficherMessage(std::move(ancienne));
}
BENCHMARK(BM_CinquanteProfesseursSupprimes)->Unit(benchmark::kMillisecond);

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
