// Next year's forecast tables of the generator's large lycée (1,400
// services of its classes with their sons and courses, 40 alignments with
// their subjects and teachers): the check of the forecast tables, and the
// whole lycée merged into a copy of itself, which finds every forecast
// record there and adds none.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench/support/TailleBanc.h"
#include "forecast/model/WinAlignementPrevisionnel.h"
#include "forecast/model/WinCoursPrevisionnel.h"
#include "forecast/model/WinServicePrevisionnel.h"
#include "model/UniteTable.h"
#include "store/NetBase.h"
#include "store/WinFusion.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;

const char* const TablesPrevisionnelles[] = {
    "ALIGNEMENTPREVISIONNEL",        "ALIGNEMENTMATIEREPREVISIONNEL",
    "RELATIONALIGNEMENTMATIERE",     "SERVICEPREVISIONNEL",
    "RELATIONSERVICESPREVISIONNELS", "RELATIONCOURSSERVICEPREVISIONNEL",
    "COURSPREVISIONNEL",             "RELATIONSERVICEMATIEREMEF"};

struct Lycee {
  generateur::TProgrammeDeBase Programme;
  generateur::TBaseGeneree Base;
  std::string Fichier =
      (std::filesystem::temp_directory_path() / "zem-bench-prevision.ZEM").string();
  Lycee() {
    Programme.NouvelleBase(0);
    std::string erreur;
    // Sanitised and unoptimised, the whole lycée's merge takes minutes: the
    // collège with forecast services of its own goes through the same code.
    generateur::TTaille college = generateur::College();
    college.ServicesPrevisionnels = 150;
    college.AlignementsPrevisionnels = 6;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), college), Base, &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    if (!Programme.Enregistrer(Fichier)) throw std::runtime_error("the lycée was not written");
  }
  ~Lycee() {
    std::error_code erreur;
    std::filesystem::remove(Fichier, erreur);
  }
};

Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

// The forecast tables checked, without correcting nor telling.
void BM_VerifierLesTablesPrevisionnelles(benchmark::State& state) {
  LeLycee();
  NetBase::BaseCourante = 0;
  bool correctes = true;
  for (auto _ : state)
    for (const char* nom : TablesPrevisionnelles)
      correctes = UniteTable::Trouver(nom)->VerifierTable(false, false) && correctes;
  if (!correctes) state.SkipWithError("a forecast table of the lycée fails its check");
  state.counters["services"] = WinServicePrevisionnel::NombreDeServicesPrevisionnels();
}
BENCHMARK(BM_VerifierLesTablesPrevisionnelles)->Unit(benchmark::kMillisecond);

// The lycée merged into a copy of itself read from its file (the reading
// not counted): the forecast records all find themselves.
void BM_FusionnerDansSaCopie(benchmark::State& state) {
  Lycee& l = LeLycee();
  std::uint32_t services = 0, alignements = 0;
  for (auto _ : state) {
    state.PauseTiming();
    l.Programme.Liberer(2);
    if (!l.Programme.Charger(l.Fichier, 2)) state.SkipWithError("copy not read");
    state.ResumeTiming();
    TDonneesFusion donnees;
    if (!NetBase::Base(2)->Fusionner(NetBase::Base(0), 1, &donnees))
      state.SkipWithError("base not merged");
    NetBase::BaseCourante = 2;
    services = WinServicePrevisionnel::NombreDeServicesPrevisionnels();
    alignements = WinAlignementPrevisionnel::NombreDAlignementsPrevisionnels();
  }
  NetBase::BaseCourante = 0;
  if (services != WinServicePrevisionnel::NombreDeServicesPrevisionnels() ||
      alignements != WinAlignementPrevisionnel::NombreDAlignementsPrevisionnels())
    state.SkipWithError("the merge added forecast records");
  state.counters["services"] = services;
}
BENCHMARK(BM_FusionnerDansSaCopie)->Unit(benchmark::kMillisecond);

}  // namespace
