// The rows of the imported services' display on the generated lycée with
// its GEP folder read (the services of 2,500 courses): every row built with
// its totals by discipline and teacher, under 200 ms; a change of level
// (the disciplines' totals alone, then every row), under 50 ms. Rows that
// do not hold every service once, or a level that does not show what it
// should, are an error.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench/exchange/LyceeGepBanc.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/GEPdeDBF.h"
#include "exchange/gep/screens/WinAffListeServiceGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "exchange/objectmodel/dbase/DBase.h"
#include "model/relations/WinEtablissement.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;
namespace G = GEPdeDBF;
namespace S = WinAffListeServiceGEP;

struct ServicesLycee {
  generateur::TProgrammeDeBase Programme;
  generateur::TBaseGeneree Base;
  std::filesystem::path Chemin = std::filesystem::temp_directory_path() /
                                 ("zem-bench-services-gep-" + std::to_string(getpid()));
  std::uint32_t Etablissement = 0;

  ServicesLycee() {
    Programme.NouvelleBase(0);
    DBase::Initialiser();
    G::Initialiser();
    Banc::EcrireLyceeGep(Chemin.string(), Base);
    GEPStruc::OperationGEP = GEPStruc::OperationPrevisionnel;
    if (!G::ConstruireCatalogueGEP(Chemin.string(), true) || !G::LireFichiersGEP())
      throw std::runtime_error("the folder was not read");
    Etablissement = WinEtablissement::NumeroEtablissementPrincipal();
  }
  ~ServicesLycee() {
    std::error_code e;
    std::filesystem::remove_all(Chemin, e);
  }
};

ServicesLycee& LeLycee() {
  static ServicesLycee l;
  return l;
}

// The service rows among the rows.
std::size_t NombreServices(const S::TLignesServicesGEP& lignes) {
  std::size_t n = 0;
  for (const S::TLigneServiceGEP& l : lignes.Lignes())
    if (l.Service != 0) ++n;
  return n;
}

void BM_LignesServicesGepDuLycee(benchmark::State& state) {
  ServicesLycee& l = LeLycee();
  const std::size_t services = WinServiceGEP::Unite().Nombre();
  S::TLignesServicesGEP lignes;
  for (auto _ : state) {
    lignes.Construire(l.Etablissement, 2);
    benchmark::DoNotOptimize(lignes.Lignes().data());
  }
  if (services == 0 || NombreServices(lignes) != services)
    state.SkipWithError("the rows do not hold every service once");
  state.counters["services"] = static_cast<double>(services);
  state.counters["lignes"] = static_cast<double>(lignes.Lignes().size());
}
BENCHMARK(BM_LignesServicesGepDuLycee)->Unit(benchmark::kMillisecond);

// Each pass shows the disciplines' totals alone, then every row.
void BM_NiveauServicesGepDuLycee(benchmark::State& state) {
  ServicesLycee& l = LeLycee();
  S::TLignesServicesGEP lignes;
  lignes.Construire(l.Etablissement, 2);
  std::size_t disciplines = 0;
  for (const S::TLigneServiceGEP& x : lignes.Lignes())
    if (x.EstTotalDiscipline()) ++disciplines;
  std::size_t auNiveau0 = 0, auNiveau2 = 0;
  for (auto _ : state) {
    lignes.ChangerNiveau(0);
    auNiveau0 = lignes.NombreVisibles();
    lignes.ChangerNiveau(2);
    auNiveau2 = lignes.NombreVisibles();
  }
  if (disciplines == 0 || auNiveau0 != disciplines || auNiveau2 != lignes.Lignes().size())
    state.SkipWithError("a level does not show its rows");
  state.counters["disciplines"] = static_cast<double>(disciplines);
  state.counters["lignes"] = static_cast<double>(lignes.Lignes().size());
}
BENCHMARK(BM_NiveauServicesGepDuLycee)->Unit(benchmark::kMillisecond);

}  // namespace
