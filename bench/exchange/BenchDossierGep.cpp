// The GEP folder of the generated lycée (2,000 students and their guardians,
// 160 teachers, 90 divisions, the services of 2,500 courses) written with the
// dBase codec, every file through its work file and rename: under 2 s.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench/support/TailleBanc.h"
#include "exchange/objectmodel/dbase/DBase.h"
#include "tests/generateur/DossierGep.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;

// Holds the generated base for the whole benchmark; a failure in the constructor throws, so
// nothing is measured on a half-built lycée.
struct Ecole {
  generateur::TProgrammeDeBase Programme;
  generateur::TBaseGeneree Base;

  Ecole() {
    Programme.NouvelleBase(0);
    std::string erreur;
    // At the counts' size the collège takes the lycée's place, so the counters then describe the
    // smaller school.
    if (!generateur::Generer(7, Banc::Taille(generateur::Lycee(), generateur::College()), Base, &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    if (!generateur::DonnerIdentiteEtablissement(true)) throw std::runtime_error("no identity");
  }
};

void BM_DossierGepDuLycee(benchmark::State& state) {
  // Google Benchmark may call this function several times to settle its iteration count; the
  // static keeps generation to the first call, outside the timed loop.
  static Ecole ecole;
  DBase::Initialiser();
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("zem-bench-gep-" + std::to_string(getpid()));
  std::string erreur;
  generateur::TEcartsGep ecarts;
  // Every pass writes to the same folder, so from the second on the files already exist and are
  // replaced.
  for (auto _ : state)
    if (!generateur::EcrireDossierGep(dossier.string(), ecole.Base, &ecarts, &erreur)) {
      state.SkipWithError(erreur.c_str());
      break;
    }
  std::uintmax_t octets = 0;
  std::size_t fichiers = 0;
  for (const auto& f : std::filesystem::directory_iterator(dossier)) {
    octets += f.file_size();
    ++fichiers;
  }
  // Checked once after the last pass: a work file that was never renamed would raise the count
  // above the expected list.
  if (fichiers != generateur::FichiersGep().size()) state.SkipWithError("a file is missing, or one is left over");
  state.counters["fichiers"] = static_cast<double>(fichiers);
  // Decimal megabytes: 2,500,000 bytes show as 2.5.
  state.counters["Mo"] = static_cast<double>(octets) / 1e6;
  state.counters["eleves"] = static_cast<double>(ecole.Base.Eleves.size());
  std::filesystem::remove_all(dossier);
  DBase::Finaliser();
}
BENCHMARK(BM_DossierGepDuLycee)->Unit(benchmark::kMillisecond);

}  // namespace
