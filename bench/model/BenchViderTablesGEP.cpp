// The housekeeping of the GEP staging tables: the count of the flagged
// entries of the GEP services display (a rank found by halving, not a walk),
// and the emptying before an import of new students into a lycée whose
// students are there: every staged guardian and set of guardians deleted
// with its cascade, the staged subjects, divisions and groups kept. The
// staging records are made, untimed, before each pass.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "bench/support/TailleBanc.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "model/UniteTable.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinEtablissement.h"
#include "store/Comparai.h"
#include "store/Xi.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;

constexpr std::uint64_t kGraine = 2026;

struct TEntree {
  std::uint8_t Marque;
  std::uint32_t Numero;
};

void BM_NombreEntreesMarquees(benchmark::State& state) {
  constexpr std::uint32_t entrees = 2500, marquees = 1250;
  void* h = nullptr;
  Xi::Creer(h, 0, sizeof(TEntree), 1);
  const auto* e = static_cast<const TEntree*>(h);
  Xi::DefinirIndex(h, 1, 2, false);
  Xi::DefinirSegment(h, 1, 1, &e->Marque, 1, Comparai::ComparaisonBooleensInverses);
  Xi::DefinirSegment(h, 1, 2, &e->Numero, 4, Comparai::ComparaisonCardinaux);
  for (std::uint32_t k = 0; k < entrees; ++k) {
    *static_cast<TEntree*>(h) = {static_cast<std::uint8_t>(k % 2), k};
    Xi::Inserer(h);
  }
  std::uint32_t n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(n = GEPStruc::NombreEntreesMarquees(h));
  if (n != marquees) state.SkipWithError("the flagged entries are miscounted");
  Xi::Detruire(h);
}
BENCHMARK(BM_NombreEntreesMarquees)->Unit(benchmark::kMicrosecond);

// Staged guardians, their sets and GEP groups in a new generated school.
void Preparer(generateur::TProgrammeDeBase& programme, std::uint32_t responsables) {
  programme.NouvelleBase(0);
  generateur::TBaseGeneree base;
  std::string erreur;
  if (!generateur::Generer(kGraine, Banc::Taille(generateur::Lycee(), generateur::College()), base,
                           &erreur))
    throw std::runtime_error("the school was not generated: " + erreur);
  const std::uint32_t etablissement = WinEtablissement::NumeroEtablissementPrincipal();
  for (std::uint32_t g = 0; g < 300; ++g)
    WinGroupeGEP::CreerGroupeGEP(etablissement, "G" + std::to_string(g));
  TUniteTable* r = UniteTable::Trouver("RESPONSABLEGEP");
  for (std::uint32_t k = 1; k <= responsables; ++k) {
    r->Creer([](void*) {});
    const std::uint32_t responsable = r->NumeroCourant();
    if (k % 3 == 0) continue;
    WinResponsablesEleveGEP::CreerResponsablesEleveGEP(k);
    WinResponsablesEleveGEP::ModifierResponsableGEP1ResponsablesEleveGEPCourant(responsable);
  }
}

void BM_ViderAvantNouveauxEleves(benchmark::State& state) {
  generateur::TProgrammeDeBase programme;
  const std::uint32_t responsables = Banc::Taille(3000u, 300u);
  for (auto _ : state) {
    state.PauseTiming();
    Preparer(programme, responsables);
    state.ResumeTiming();
    GEPStruc::ViderTablesGEP(GEPStruc::OperationNouveauxEleves);
  }
  if (UniteTable::Trouver("RESPONSABLEGEP")->Nombre() != 0 || WinGroupeGEP::Unite().Nombre() != 300)
    state.SkipWithError("the emptying did not delete the guardians alone");
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * responsables);
}
BENCHMARK(BM_ViderAvantNouveauxEleves)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
