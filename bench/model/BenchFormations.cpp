// The formations' screens on the generator's lycée (12 formations of 15
// subjects): the formations list built and sorted; the services of every
// formation shown, merged and keyed; a duration chosen on a row shared by
// four formations, carried over to their relations and the rows built again.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/TailleBanc.h"
#include "forecast/ui/WinDetailMEF.h"
#include "forecast/ui/WinPrevisionnel.h"
#include "model/UniteTable.h"
#include "model/resources/WinMEF.h"
#include "store/NetBase.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;
namespace P = WinPrevisionnel;
namespace D = WinDetailMEF;

struct Lycee {
  generateur::TProgrammeDeBase Programme;
  generateur::TBaseGeneree Base;
  std::vector<std::uint32_t> Formations;
  Lycee() {
    Programme.NouvelleBase(0);
    std::string erreur;
    generateur::TTaille college = generateur::College();
    college.Formations = 4;
    college.RelationsParFormation = 10;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), college), Base, &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    WinMEF::Unite().Parcourir(WinMEF::IndexCodes, [this] {
      Formations.push_back(WinMEF::Unite().NumeroCourant());
      return false;
    });
  }
};

Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

// The list's rows made from the formations and sorted by level.
void BM_ListeDesFormations(benchmark::State& state) {
  LeLycee();
  NetBase::BaseCourante = 0;
  for (auto _ : state) {
    P::CreerLignesMEF();
    P::RemplirLignesMEF();
    P::TrierLignesMEF(P::TriNiveau);
  }
  state.counters["formations"] = static_cast<double>(P::NombreLignesMEF());
  if (P::NombreLignesMEF() != LeLycee().Formations.size())
    state.SkipWithError("a formation has no row");
  P::LibererLignesMEF();
}
BENCHMARK(BM_ListeDesFormations)->Unit(benchmark::kMillisecond);

// The services of every formation shown at once, merged and keyed.
void BM_ServicesDeToutesLesFormations(benchmark::State& state) {
  Lycee& l = LeLycee();
  NetBase::BaseCourante = 0;
  for (auto _ : state) D::Construire(l.Formations);
  state.counters["lignes"] = static_cast<double>(D::NombreLignes());
  if (D::NombreLignes() == 0) state.SkipWithError("no service row");
  D::Liberer();
}
BENCHMARK(BM_ServicesDeToutesLesFormations)->Unit(benchmark::kMillisecond);

// Four formations shown; the establishment's class duration chosen on the
// row that stands for the most of them (1 h and 2 h in turn), carried over
// and the rows built again.
void BM_DureeSurUneLignePartagee(benchmark::State& state) {
  Lycee& l = LeLycee();
  NetBase::BaseCourante = 0;
  const std::vector<std::uint32_t> quatre(l.Formations.begin(),
                                          l.Formations.begin() + std::min<std::size_t>(4, l.Formations.size()));
  D::Construire(quatre);
  std::uint32_t relation = 0;
  std::size_t partage = 0;
  for (std::size_t r = 1; r <= D::NombreLignes(); ++r) {
    const TLigneDetailMEF& x = *D::Ligne(r);
    if (!x.EstSousService && !x.ADesSousServices && !x.Desactivee && x.Relations.size() > partage) {
      partage = x.Relations.size();
      relation = x.Relations.front();
    }
  }
  if (partage < 2) {
    state.SkipWithError("no row shared by several formations");
    return;
  }
  std::uint32_t minutes = 60;
  for (auto _ : state) {
    const TLigneDetailMEF ligne = *D::Ligne(D::RangDeLaRelation(relation));
    if (!D::ModifierValeur(ligne, D::TValeurDetail::DureeClasseEtab, minutes))
      state.SkipWithError("duration not carried over");
    D::Construire(quatre);
    minutes = minutes == 60 ? 120 : 60;
  }
  state.counters["formations"] = static_cast<double>(partage);
  D::Liberer();
}
BENCHMARK(BM_DureeSurUneLignePartagee)->Unit(benchmark::kMillisecond);

}  // namespace
