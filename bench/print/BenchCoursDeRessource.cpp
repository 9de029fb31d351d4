// The prints of the courses of each resource on the generated lycée: the
// lines of every teacher's courses, down to the courses over the whole
// year, one page each with the period legend (under 600 ms).

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "bench/support/TailleBanc.h"
#include "model/relations/WinDomaine.h"
#include "print/lists/WinImpRessourceCours.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "ui/lists/ListeModules.h"
#include "ui/resources/courses/ListeModules.h"
#include "ui/resources/teachers/ListeModules.h"
#include "ui/resources/courses/WinAffCoursDeRessource.h"

namespace {

using namespace zem;
namespace RC = WinImpRessourceCours;
namespace CR = WinAffCoursDeRessource;

struct Lycee {
  int Application = (Demarrer(), 0);
  generateur::TProgrammeDeBase Programme{
      Modules::Concatener({ModulesListes(), ModulesProfesseurs(), ModulesFicheCours()})};
  generateur::TBaseGeneree Base;

  static void Demarrer() {
    if (QGuiApplication::instance()) return;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char nom[] = "print_cours_ressource_bench";
    static char* argv[] = {nom, nullptr};
    new QGuiApplication(argc, argv);
  }

  Lycee() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), generateur::College()), Base,
                             &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    RC::Initialiser();
    WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
    WinDomaine::PeriodeSelectionnee = 0;
    CR::DefinirNiveau(CR::ListeProfesseurs, 3);
    // The colour sets' statics made before the lycée is done, so that they
    // outlive it at the exit.
    RC::JeuImpression();
  }
};

Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

void BM_LignesCoursDesProfesseurs(benchmark::State& state) {
  LeLycee();
  RC::TParametres p;
  p.Variante = RC::TVariante::Professeurs;
  p.Choix = 0;
  p.UnePageParRessource = true;
  p.AvecLegende = RC::PlusieursPeriodes();
  std::uint32_t lignes = 0;
  for (auto _ : state) {
    const std::vector<RC::TLigneLegende> legende = RC::ConstruireLegende();
    p.LignesLegende = p.AvecLegende ? static_cast<std::int32_t>(legende.size()) : 0;
    RC::TLignesImpRessourceCours l(60);
    if (!RC::ConstruireLignes(p, l)) {
      state.SkipWithError("the lines were refused");
      break;
    }
    lignes = l.Nombre();
    benchmark::DoNotOptimize(lignes);
  }
  if (lignes == 0) state.SkipWithError("no course printed");
  state.counters["pages"] = (lignes + 59) / 60;
}
BENCHMARK(BM_LignesCoursDesProfesseurs)->Unit(benchmark::kMillisecond);

}  // namespace
