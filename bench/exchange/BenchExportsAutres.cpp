// The exports of the generated lycée to the teachers' service breakdown and
// to Charlemagne. The six files of the service breakdown (a record of 2,777
// bytes per teacher) are to take under 0.5 s; the Charlemagne base through
// its driver (the snapshot taken, the marks product's preparation, the
// lines built and written in one pass, the snapshot given back) under 6 s.
// The counters give the teachers' records and the file's lines.
//
// A save of the lycée with the automated export to the marks product on (at
// each save, after a change of the timetable): the save alone, then the save
// followed by the runs the settings ask, after a timetable change and after
// none. With a change the export adds no more than the marks product's own
// budget (its run under 8 s, the snapshot taken and given back under 1 s);
// without one it adds nothing measurable. A run that writes another number
// of files than the marks product's 60, or writes any without a change, is
// an error.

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
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPreference.h"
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

// The number of files in the folder, emptied.
double ViderDossier(const std::filesystem::path& dossier) {
  double n = 0;
  for (const auto& e : std::filesystem::directory_iterator(dossier)) {
    std::filesystem::remove_all(e.path());
    ++n;
  }
  return n;
}

// The lycée's automated export: on, at each save, after a timetable change,
// into the main establishment's folder.
void ExportAutomatiqueActif(const std::filesystem::path& dossier) {
  TypeInfosBase& b = WinPreference::InfosBaseCourante();
  b.ExportAutoActif = 1;
  b.ExportAutoChangements = 1;
  b.ExportAutoAEnregistrement = 1;
  b.ExportAutoUnSeulJeu = 0;
  if (!WinEtablissement::AllerALEtablissementPrincipal() ||
      !WinEtablissement::ModifierCheminExportTamrelCourant(dossier.string() + "/"))
    throw std::runtime_error("no folder for the automated export");
}

void BM_EnregistrementSeul(benchmark::State& state) {
  LeLycee();
  const auto dossier = Dossier("zem-bench-enregistrement-");
  const std::string fichier = (dossier / "LYCEE.ZEM").string();
  for (auto _ : state)
    if (!generateur::EnregistrerBase(fichier)) state.SkipWithError("the base was not saved");
  std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_EnregistrementSeul)->Unit(benchmark::kMillisecond);

// The save, then what the main window runs after it (the changes recorded
// by the application given here): Arg 1 the timetable changed, 0 nothing.
void BM_EnregistrementAvecExportAutomatique(benchmark::State& state) {
  LeLycee();
  const bool changement = state.range(0) != 0;
  const auto dossier = Dossier("zem-bench-enregistrement-auto-");
  const auto exports = Dossier("zem-bench-export-auto-");
  const std::string fichier = (dossier / "LYCEE.ZEM").string();
  ExportAutomatiqueActif(exports);
  double fichiers = -1;
  for (auto _ : state) {
    if (!generateur::EnregistrerBase(fichier)) state.SkipWithError("the base was not saved");
    WinExportation::ExecuterExportsAutomatiques(WinExportation::ExportsAutomatiques(true, changement, false));
    state.PauseTiming();
    const double n = ViderDossier(exports);
    if (fichiers < 0) fichiers = n;
    if (n != fichiers || n != (changement ? 60 : 0)) state.SkipWithError("the runs wrote another set of files");
    state.ResumeTiming();
  }
  state.counters["fichiers"] = fichiers;
  WinPreference::InfosBaseCourante().ExportAutoActif = 0;
  std::filesystem::remove_all(dossier);
  std::filesystem::remove_all(exports);
}
BENCHMARK(BM_EnregistrementAvecExportAutomatique)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
