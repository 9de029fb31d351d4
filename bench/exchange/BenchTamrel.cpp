// The marks product's set of the generated lycée: its 60 files written
// into a work folder and put in place. The whole run, its preparation and
// its end included, is to take under 8 s; the counters give the files'
// total size and rows.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench/support/TailleBanc.h"
#include "exchange/objectmodel/dbase/DBase.h"
#include "exchange/objectmodel/dbase/ListeModules.h"
#include "exchange/text/ListeModules.h"
#include "exchange/text/Zem2DBase.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;

struct Ecole {
  generateur::TProgrammeDeBase Programme{Modules::Concatener({ModulesDBase(), ModulesEchangeTexte()})};
  generateur::TBaseGeneree Base;

  Ecole() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(7, Banc::Taille(generateur::Lycee(), generateur::College()), Base, &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
  }
};

void BM_FichiersTamrel(benchmark::State& state) {
  static Ecole ecole;
  const auto dossier = std::filesystem::temp_directory_path() / ("zem-bench-tamrel-" + std::to_string(getpid()));
  std::filesystem::create_directories(dossier);
  Zem2DBase::TResultatTamrel r;
  for (auto _ : state) {
    r = Zem2DBase::EcrireFichiersTamrel(dossier.string(), false);
    if (!r.Reussi) state.SkipWithError(("the set was not written: " + r.Fichier + " " + r.Raison).c_str());
  }
  if (r.Reussi && r.Ecrits.size() != Zem2DBase::NomsFichiersTamrel().size())
    state.SkipWithError("the set written is not whole");
  double octets = 0, lignes = 0;
  for (const std::string& nom : r.Ecrits) {
    octets += static_cast<double>(std::filesystem::file_size(dossier / nom));
    TFichierDBase f;
    if (DBase::OuvrirDBase((dossier / nom).string(), f)) lignes += f.EnTete.NombreEnregistrements;
    DBase::FermerDBase(f);
  }
  state.counters["fichiers"] = static_cast<double>(r.Ecrits.size());
  state.counters["octets"] = octets;
  state.counters["lignes"] = lignes;
  std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_FichiersTamrel)->Unit(benchmark::kMillisecond);

}  // namespace
