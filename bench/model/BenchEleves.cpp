// The students on the lycée of the generator (2,000 students): the students
// list's rows with every column text built and sorted, another sort, a
// filter by class, student management switched on (its questions answered
// no), and the students chooser filled with their options, class by class.

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "bench/support/TailleBanc.h"
#include "features/services/selection/LignesLstSelection.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/groups/ListeModules.h"
#include "ui/groups/WinAffEleve.h"

namespace {

using namespace zem;
namespace E = WinAffEleve;

struct Lycee {
  generateur::TProgrammeDeBase Programme{ModulesGroupes()};
  generateur::TBaseGeneree Base;

  Lycee() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), generateur::College()), Base,
                            &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    // Every question answered no.
    VclDialogue::DefinirProcAfficherMessage(
        [](bool, const std::string&, const std::string&, std::uint8_t, TBoutonsMessage, QWidget*,
           std::int32_t, std::int32_t, std::int32_t, bool) { return mrNo; });
    E::TypeFiltreEleves() = 1;
    E::ChoixFiltreEleves() = 0;
    E::AppliquerFiltre();
  }
};

Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

void BM_LignesDeLaListeDesEleves(benchmark::State& state) {
  LeLycee();
  for (auto _ : state) {
    E::TSourceEleves lignes(E::ColNom);
    lignes.Actualiser();
    benchmark::DoNotOptimize(lignes.Nombre());
  }
}
BENCHMARK(BM_LignesDeLaListeDesEleves)->Unit(benchmark::kMillisecond);

void BM_AutreTriDeLaListe(benchmark::State& state) {
  LeLycee();
  E::TSourceEleves lignes(E::ColNom);
  lignes.Actualiser();
  bool classe = false;
  for (auto _ : state) {
    // A sort changes the rows' keys: the rows are built again with them.
    lignes.DefinirColonneTri((classe = !classe) ? E::ColClasse : E::ColNom);
    lignes.Actualiser();
    benchmark::DoNotOptimize(lignes.Nombre());
  }
}
BENCHMARK(BM_AutreTriDeLaListe)->Unit(benchmark::kMillisecond);

void BM_FiltreParClasse(benchmark::State& state) {
  LeLycee();
  bool une = false;
  for (auto _ : state) {
    E::ChoixFiltreEleves() = (une = !une) ? 3 : 0;
    E::AppliquerFiltre();
  }
  E::ChoixFiltreEleves() = 0;
  E::AppliquerFiltre();
}
BENCHMARK(BM_FiltreParClasse)->Unit(benchmark::kMillisecond);

void BM_ActiverLaGestionDesEleves(benchmark::State& state) {
  LeLycee();
  for (auto _ : state) {
    WinPreference::InfosBaseCourante().GererEleves = 1;
    benchmark::DoNotOptimize(E::ActiverGestionEleves(false));
  }
}
BENCHMARK(BM_ActiverLaGestionDesEleves)->Unit(benchmark::kMillisecond);

void BM_ChoixDesElevesRempli(benchmark::State& state) {
  LeLycee();
  std::size_t lignes = 0;
  for (auto _ : state) {
    LignesLstSelection::RemplirElevesEtOptions(false);
    LignesLstSelection::Trier();
    lignes = LignesLstSelection::Lignes().size();
  }
  state.counters["lignes"] = static_cast<double>(lignes);
}
BENCHMARK(BM_ChoixDesElevesRempli)->Unit(benchmark::kMillisecond);

}  // namespace
