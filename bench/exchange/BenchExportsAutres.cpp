// The exports of the generated lycée to the teachers' service breakdown and
// to Charlemagne. The six files of the service breakdown (a record of 2,777
// bytes per teacher) are to take under 0.5 s; the Charlemagne base through
// its driver (the snapshot taken, the marks product's preparation, the
// lines built and written in one pass, the snapshot given back) under 6 s.
// The counters give the teachers' records and the file's lines.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "bench/support/TailleBanc.h"
#include "exchange/objectmodel/dbase/ListeModules.h"
#include "exchange/text/EcritureVS589.h"
#include "exchange/text/ListeModules.h"
#include "exchange/text/WinExportation.h"
#include "model/courses/WinPeriode.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "ui/menu/ListeModules.h"

namespace {

using namespace zem;

struct Lycee {
  generateur::TProgrammeDeBase Programme{
      Modules::Concatener({ModulesDBase(), ModulesEchangeTexte(), ModulesMenu()})};
  generateur::TBaseGeneree Base;

  Lycee() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(7, Banc::Taille(generateur::Lycee(), generateur::College()), Base, &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    if (!generateur::CoursAPlusieursProfesseurs(Base, 40))
      throw std::runtime_error("the courses of several teachers were not made");
  }
};

Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

std::filesystem::path Dossier(const char* nom) {
  const auto d = std::filesystem::temp_directory_path() / (std::string(nom) + std::to_string(getpid()));
  std::filesystem::create_directories(d);
  return d;
}

void BM_ExportationVS589(benchmark::State& state) {
  LeLycee();
  const auto dossier = Dossier("zem-bench-vs589-");
  for (auto _ : state) {
    const FicExportation::TResultatVS589 r = FicExportation::EcrireFichiersVS589(dossier.string() + "/");
    if (!r.Reussi) state.SkipWithError(("not written: " + r.Fichier + " " + r.Raison).c_str());
  }
  const auto taille = std::filesystem::file_size(dossier / "PERS.TEV");
  if (taille % FicExportation::TaillePERS != 0) state.SkipWithError("a teacher's record of another size");
  state.counters["professeurs"] = static_cast<double>(taille / FicExportation::TaillePERS);
  std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_ExportationVS589)->Unit(benchmark::kMillisecond);

void BM_ExportationCharlemagne(benchmark::State& state) {
  LeLycee();
  const auto dossier = Dossier("zem-bench-charlemagne-");
  const std::string fichier = (dossier / "CHARLEMAGNE.TXT").string();
  for (auto _ : state) {
    TExportation e(WinExportation::GenreCharlemagne);
    e.Dossier = fichier;
    e.Periode = WinPeriode::NumeroPeriodeAnneeComplete();
    e.Executer();
  }
  std::ifstream f(fichier, std::ios::binary);
  const std::string texte(std::istreambuf_iterator<char>(f), {});
  double lignes = 0;
  for (char c : texte) lignes += c == '\n';
  if (texte.find("\r\nCOURS\t") == std::string::npos) state.SkipWithError("no course section");
  state.counters["lignes"] = lignes;
  std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_ExportationCharlemagne)->Unit(benchmark::kMillisecond);

}  // namespace
