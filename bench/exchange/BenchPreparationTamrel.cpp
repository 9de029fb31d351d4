// The marks product's export of the generated lycée as its driver runs it:
// the base's snapshot taken, the base prepared (the courses with a
// distribution mode distributed), the students' groups identified, the 60 files written and put in place,
// the preparation ended and the snapshot given back. The preparation, the
// files and the end are to take under 8 s, the snapshot taken and given
// back under 1 s more (its own benchmark); the counters give the courses
// distributed and the files' total size and rows.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench/support/TailleBanc.h"
#include "exchange/objectmodel/dbase/DBase.h"
#include "exchange/objectmodel/dbase/ListeModules.h"
#include "exchange/text/ListeModules.h"
#include "exchange/text/Zem2DBase.h"
#include "model/courses/WinCours.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "ui/menu/ListeModules.h"

namespace {

using namespace zem;

struct Ecole {
  generateur::TProgrammeDeBase Programme{
      Modules::Concatener({ModulesDBase(), ModulesEchangeTexte(), ModulesMenu()})};
  generateur::TBaseGeneree Base;

  Ecole() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(7, Banc::Taille(generateur::Lycee(), generateur::College()), Base, &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    // Courses of several teachers, each with its distribution mode.
    if (!generateur::CoursAPlusieursProfesseurs(Base, 40))
      throw std::runtime_error("the courses of several teachers were not made");
  }
};

Ecole& LEcole() {
  static Ecole ecole;
  return ecole;
}

void BM_ExportationTamrel(benchmark::State& state) {
  LEcole();
  const auto dossier =
      std::filesystem::temp_directory_path() / ("zem-bench-tamrel-preparation-" + std::to_string(getpid()));
  std::filesystem::create_directories(dossier);
  Zem2DBase::TResultatTamrel r;
  double repartis = 0;
  for (auto _ : state) {
    Zem2DBase::TInstantaneExportation instantane;
    if (!instantane.Pris()) state.SkipWithError("no snapshot taken");
    Zem2DBase::PreparerExportation(false);
    repartis = 0;
    WinCours::ParcourirCours(0, [&repartis] {
      if (Zem2DBase::CoursCourantReparti()) ++repartis;
      return false;
    });
    r = Zem2DBase::EcrireFichiersTamrel(dossier.string(), false);
    Zem2DBase::TerminerExportation();
    if (!r.Reussi) state.SkipWithError(("the set was not written: " + r.Fichier + " " + r.Raison).c_str());
  }
  double octets = 0, lignes = 0;
  for (const std::string& nom : r.Ecrits) {
    octets += static_cast<double>(std::filesystem::file_size(dossier / nom));
    TFichierDBase f;
    if (DBase::OuvrirDBase((dossier / nom).string(), f)) lignes += f.EnTete.NombreEnregistrements;
    DBase::FermerDBase(f);
  }
  state.counters["repartis"] = repartis;
  state.counters["fichiers"] = static_cast<double>(r.Ecrits.size());
  state.counters["octets"] = octets;
  state.counters["lignes"] = lignes;
  std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_ExportationTamrel)->Unit(benchmark::kMillisecond);

void BM_InstantaneTamrel(benchmark::State& state) {
  LEcole();
  for (auto _ : state) {
    Zem2DBase::TInstantaneExportation instantane;
    if (!instantane.Pris()) state.SkipWithError("no snapshot taken");
  }
}
BENCHMARK(BM_InstantaneTamrel)->Unit(benchmark::kMillisecond);

}  // namespace
