// The menus' pass at every idle step, on the large lycée of the generator
// (2,500 courses) shown in the course list: the state of the program
// gathered and every rule run, with no course selected and with 1,000
// selected courses (the facts of the selection are worked out from them at
// each pass), and the heap allocations of a pass.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "app/noyau/ListeModulesApp.h"
#include "app/noyau/WinAffichage.h"
#include "bench/support/CompteAllocations.h"
#include "framework/ListeModules.h"
#include "framework/Modules.h"
#include "framework/Version.h"
#include "model/ListeModules.h"
#include "model/courses/ListeModules.h"
#include "model/relations/ListeModules.h"
#include "model/relations/ListeModulesParametres.h"
#include "model/relations/WinReseau.h"
#include "model/resources/ListeModules.h"
#include "store/ListeModules.h"
#include "store/WinBase.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "framework/controles/ListeModules.h"
#include "framework/noyau/ListeModulesNoyau.h"
#include "ui/menu/ListeModules.h"
#include "ui/menu/WinMenus.h"

namespace {

using namespace zem;

void FournirVersion(TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); }

// The lycée open on the course list of the data group.
struct Lycee {
  generateur::TBaseGeneree Base;
  TCompositionAffichage Composition;

  Lycee() {
    Modules::Initialiser(
        Modules::Concatener({ModulesFramework(), ModulesNoyau(), ModulesStore(), ModulesModel(),
                             ModulesParametres(), ModulesRessources(), ModulesCours(),
                             ModulesRelations(), ModulesControles(), ModulesApp(), ModulesMenu()}));
    Version::VersionBase = Version::Creer("ZEM", 12, 0, 9, 2);
    Version::Services.FournisseurVersion = &FournirVersion;
    WinBase::Services.DeclarerTables = &WinReseau::DeclarerTables;
    generateur::NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, generateur::Lycee(), Base, &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    Composition.GenreListe = 7;
    WinAffichage::DefinirCompositionCourante(&Composition);
    WinAffichage::GroupeDeTravailCourant = 3;
  }
  ~Lycee() {
    WinAffichage::DefinirCompositionCourante(nullptr);
    generateur::LibererBase(0);
    Version::Services.FournisseurVersion = nullptr;
    Modules::Finaliser();
  }
  void Selectionner(std::size_t n) {
    WinRubri::ReinitialiserSelection(WinRubri::SelectionCourante());
    for (std::size_t i = 0; i < n; ++i)
      WinRubri::AjouterCoursASelection(Base.Cours[i], false, WinRubri::SelectionCourante(),
                                       WinDomaine::AnneeComplete);
  }
};

Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

// One pass: the context read from the base, the rules run on it.
void Passe(benchmark::State& state, std::size_t selectionnes) {
  Lycee& l = LeLycee();
  l.Selectionner(selectionnes);
  TEtatsMenus etats;
  long allocations = 0;
  std::int64_t passes = 0;
  for (auto _ : state) {
    const long avant = Banc::Allocations();
    TContexteMiseAJourMenus contexte;
    contexte.BaseChargee = true;
    WinMenus::LireContexteDeLaBase(contexte);
    WinMenus::MettreAJour(contexte, etats);
    benchmark::DoNotOptimize(etats);
    allocations += Banc::Allocations() - avant;
    ++passes;
  }
  state.counters["cours_selectionnes"] = static_cast<double>(selectionnes);
  state.counters["allocations/passe"] =
      passes ? static_cast<double>(allocations) / static_cast<double>(passes) : 0.0;
  if (etats.Trouver("CmdDupliquerCours") == nullptr) state.SkipWithError("no rule ran");
}

void BM_PasseDesMenusSansSelection(benchmark::State& state) { Passe(state, 0); }
BENCHMARK(BM_PasseDesMenusSansSelection)->Unit(benchmark::kMicrosecond);

void BM_PasseDesMenus1000CoursSelectionnes(benchmark::State& state) { Passe(state, 1000); }
BENCHMARK(BM_PasseDesMenus1000CoursSelectionnes)->Unit(benchmark::kMicrosecond);

}  // namespace
