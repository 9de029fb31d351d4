// The placeable schools written as import folders and put through the
// school bench, as a user would bring them in and launch the calculation:
// the import, the constraints, the run with its integrated resolution and
// the write-back, on a new base. Reported: courses and courses placed, the
// run's seconds and its evaluations per second; a school not placed whole
// is an error.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "bench/support/TailleBanc.h"
#include "calendar/ListeModules.h"
#include "exchange/text/ListeModules.h"
#include "tests/generateur/BancEcole.h"
#include "tests/generateur/DossierEcole.h"
#include "tests/generateur/EcolesPlacables.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;

// A fresh folder under the temporary folder, removed with everything in it.
class TDossierBanc {
 public:
  TDossierBanc()
      : chemin_((std::filesystem::temp_directory_path() /
                 ("zem-banc-ecole-" + std::to_string(::getpid()))).string()) {
    std::filesystem::remove_all(chemin_);
  }
  ~TDossierBanc() {
    std::error_code e;
    std::filesystem::remove_all(chemin_, e);
  }
  TDossierBanc(const TDossierBanc&) = delete;
  TDossierBanc& operator=(const TDossierBanc&) = delete;
  const std::string& Chemin() const { return chemin_; }

 private:
  std::string chemin_;
};

void Banc(benchmark::State& state, generateur::TTailleEcolePlacable taille) {
  // Brought in through the import, which makes each subject once a day a
  // rule of every class: drawn so that it keeps it.
  taille.UneMatiereParJour = true;
  const TDossierBanc dossier;
  if (!generateur::EcrireDossierEcole(generateur::EcolePlacable(taille, 7), dossier.Chemin())) {
    state.SkipWithError("the school's folder could not be written");
    return;
  }
  const generateur::TProgrammeDeBase programme(
      Modules::Concatener({ModulesCalendrier(), ModulesEchangeTexte()}));
  BancEcole::TResultat r;
  for (auto _ : state) r = BancEcole::Executer(dossier.Chemin(), {});
  state.counters["cours"] = r.Cours;
  state.counters["cours_places"] = r.Places;
  state.counters["secondes_calcul"] = r.Secondes;
  state.counters["evaluations_par_seconde"] = r.Secondes > 0 ? static_cast<double>(r.Evaluations) / r.Secondes : 0;
  if (!r.Execute || r.Cours == 0) state.SkipWithError("the school went not through the bench");
  else if (r.Places != r.Cours) state.SkipWithError("a placeable school was not placed whole");
}

void BM_EcoleImporteeCollege(benchmark::State& state) { Banc(state, generateur::CollegePlacable()); }
BENCHMARK(BM_EcoleImporteeCollege)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_EcoleImporteeLycee(benchmark::State& state) { Banc(state, Banc::Taille(generateur::LyceePlacable(), generateur::CollegePlacable())); }
BENCHMARK(BM_EcoleImporteeLycee)->Unit(benchmark::kMillisecond)->Iterations(1);


}  // namespace
