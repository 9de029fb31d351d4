// The groups list on the large lycée of the generator: its rows with the
// components unfolded, the students of ten selected groups listed and
// sorted under it, and a class turned into a part of another class and back.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "bench/ui/LyceeDesListes.h"
#include "model/relations/WinPartition.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "store/Traces.h"
#include "ui/groups/FicListeGroupe.h"
#include "ui/groups/ListeGroupes.h"
#include "ui/lists/SelectionEleves.h"
#include "ui/lists/WinResso.h"
#include "ui/lists/WinTri.h"

namespace {

using namespace zem;

void BM_ListeGroupesDeployee(benchmark::State& state) {
  bancs::LyceeDesListes();
  std::size_t lignes = 0;
  for (auto _ : state) {
    ListeGroupes::TListe liste;
    ListeGroupes::TContexte contexte;
    contexte.PreferenceComposantes = true;
    liste.Construire(ListeGroupes::ColonneNom,
                     ListeGroupes::SaufDefaut | ListeGroupes::ComposantesSelonPreference |
                         ListeGroupes::ClesAJour,
                     contexte);
    lignes = liste.Lignes().size();
  }
  state.counters["lignes"] = static_cast<double>(lignes);
}
BENCHMARK(BM_ListeGroupesDeployee)->Unit(benchmark::kMillisecond);

void BM_ElevesDeDixGroupes(benchmark::State& state) {
  bancs::LyceeDesListes();
  // The groups list is the list of kind 5 the rows are read through.
  auto fiche = std::make_shared<TFicheListeGroupes>();
  WinAffichage::InfosListe(5).Liste = fiche;
  TListeNumeros groupes{};
  Traces::InitialiserListe(groupes);
  WinGroupe::Unite().Parcourir(0, [&] {
    if (groupes.Nombre < 10 && WinGroupe::Unite().NumeroCourant() != WinGroupe::Unite().NumeroParDefaut())
      Traces::InsererTrie(WinGroupe::Unite().NumeroCourant(), groupes);
    return false;
  });
  std::uint32_t lignes = 0;
  for (auto _ : state) {
    SelectionEleves::RemplirTableTriEleves(5, groupes);
    std::uint8_t afaire = 6;
    WinTri::TrierEleves(afaire, 1, 2);
    lignes = SelectionEleves::NombreLignes();
  }
  SelectionEleves::LibererTableTriEleves();
  Traces::LibererListe(groupes);
  WinAffichage::InfosListe(5).Liste = nullptr;
  state.counters["eleves"] = lignes;
}
BENCHMARK(BM_ElevesDeDixGroupes)->Unit(benchmark::kMillisecond);

void BM_ClasseEnPartieEtRetour(benchmark::State& state) {
  bancs::LyceeDesListes();
  // The first class without parts goes into a partition of the first class
  // with one, and comes back.
  std::uint32_t c = 0, t = 0, p = 0;
  WinClasse::Unite().Parcourir(0, [&] {
    const std::uint32_t n = WinClasse::Unite().NumeroCourant();
    if (n == WinClasse::NumeroClasseParDefaut()) return false;
    if (WinPartieDeClasse::NombreDePartiesDeLaClasse(n) == 0) {
      if (c == 0) c = n;
    } else if (t == 0) {
      t = n;
      WinPartition::ParcourirPartitionsDeLaClasse(n, [&] {
        p = WinPartition::Unite().NumeroCourant();
        return true;
      });
    }
    return c != 0 && t != 0;
  });
  std::int64_t faites = 0;
  for (auto _ : state) {
    const std::uint32_t q = WinResso::ClasseEnPartie(c, t, p);
    if (q == 0) {
      state.SkipWithError("the class was not turned into a part");
      break;
    }
    c = WinResso::PartieEnClasse(q);
    if (c == 0) {
      state.SkipWithError("the part was not turned into a class");
      break;
    }
    ++faites;
  }
  state.counters["allers-retours"] = static_cast<double>(faites);
}
BENCHMARK(BM_ClasseEnPartieEtRetour)->Unit(benchmark::kMillisecond);

}  // namespace
