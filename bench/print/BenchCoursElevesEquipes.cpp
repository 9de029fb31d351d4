// What the prints of a teacher's, a class's or a group's things build on
// the generated lycée: the lines of every teacher's courses, down to the
// courses over the whole year, one page each with the period legend (under
// 600 ms), and those pages written to a PDF through the print's form (under
// 8 s); the students of every class, one table each (under 400 ms); the
// teaching teams of every class with subjects and hours (under 300 ms).

#include <benchmark/benchmark.h>

#include <QApplication>

#include <unistd.h>
#include <filesystem>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "bench/print/EcoleGeneree.h"
#include "bench/print/PdfBanc.h"
#include "bench/support/TailleBanc.h"
#include "model/relations/WinDomaine.h"
#include "print/framework/VclQrReport.h"
#include "print/lists/FicImpEleves.h"
#include "print/lists/FicImpRessourceProfesseurCours.h"
#include "print/lists/FicImpZEMClassesEquipePedagogique.h"
#include "print/lists/WinImpRessourceCours.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "ui/groups/ListeModules.h"
#include "ui/lists/ListeModules.h"
#include "ui/resources/classes/ListeModules.h"
#include "ui/resources/courses/ListeModules.h"
#include "ui/resources/courses/WinAffCoursDeRessource.h"
#include "ui/resources/teachers/ListeModules.h"

namespace {

using namespace zem;
namespace RC = WinImpRessourceCours;
namespace CR = WinAffCoursDeRessource;

struct Lycee : banc::TEcoleGeneree {
  Lycee()
      : TEcoleGeneree(Modules::Concatener({ModulesListes(), ModulesProfesseurs(), ModulesClasses(),
                                           ModulesGroupes(), ModulesFicheCours()}),
                      Banc::Taille(generateur::Lycee(), generateur::College()),
                      &banc::DemarrerApplication<QApplication>) {
    RC::Initialiser();
    FicImpEleves::Initialiser();
    FicImpZEMClassesEquipePedagogique::Initialiser();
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

// The form's own report: every teacher, a page each, to a PDF.
void BM_CoursDesProfesseursEnPdf(benchmark::State& state) {
  LeLycee();
  banc::PagesEnPdf(state, "zem-cours-professeurs", [](const std::string& pdf) -> std::uint32_t {
    TFicheImpRessourceProfesseurCours f;
    f.Imprimante->CocherTout(true);
    TQRVCLReport report;
    return f.PreparerReport(report) ? banc::Ecrire(report, pdf) : 0;
  });
}
BENCHMARK(BM_CoursDesProfesseursEnPdf)->Unit(benchmark::kMillisecond);

void BM_TablesElevesDesClasses(benchmark::State& state) {
  LeLycee();
  const std::vector<FicImpEleves::TEntree> entrees = FicImpEleves::Entrees(false, 0);
  std::uint32_t lignes = 0;
  for (auto _ : state) {
    TLignesImpression<TLigneImpEleves> l(60);
    FicImpEleves::ConstruireLignes(entrees, {true, false}, l);
    lignes = l.Nombre();
    benchmark::DoNotOptimize(lignes);
  }
  if (lignes == 0) state.SkipWithError("no student printed");
  state.counters["classes"] = static_cast<double>(entrees.size());
}
BENCHMARK(BM_TablesElevesDesClasses)->Unit(benchmark::kMillisecond);

void BM_EquipesDesClasses(benchmark::State& state) {
  LeLycee();
  namespace EP = FicImpZEMClassesEquipePedagogique;
  const EP::TOptions o{true, true, true, false};
  std::size_t equipes = 0;
  std::uint32_t lignes = 0;
  for (auto _ : state) {
    std::vector<EP::TEquipe> v;
    for (const auto& [genre, numero] : EP::Lignes(0))
      v.push_back(EP::Equipe(genre, numero, false, o));
    TLignesImpression<TLigneEquipe> l(60);
    EP::ConstruireLignes(
        v, o, 3, [](const std::string&) { return true; }, l);
    equipes = v.size();
    lignes = l.Nombre();
    benchmark::DoNotOptimize(lignes);
  }
  if (lignes == 0) state.SkipWithError("no team printed");
  state.counters["classes"] = static_cast<double>(equipes);
}
BENCHMARK(BM_EquipesDesClasses)->Unit(benchmark::kMillisecond);

}  // namespace
