// The prints of the rules between subjects on the generated lycée, twenty
// couples of subjects ruled in every class: the couples of every class
// built (under 200 ms) and their print written to a PDF (under 3 s); every
// couple of every subject printed to a PDF (under 3 s); the pedagogical
// weights of every class read from the weights display (under 200 ms) and
// their print written to a PDF (under 3 s).

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "app/noyau/ListeModulesApp.h"
#include "bench/print/LyceeListes.h"
#include "bench/print/PdfBanc.h"
#include "bench/support/TailleBanc.h"
#include "framework/controles/ListeModules.h"
#include "framework/noyau/ListeModulesNoyau.h"
#include "model/relations/WinInfoPoids.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "print/framework/ListeModules.h"
#include "print/framework/VclQrReport.h"
#include "print/lists/FicImpRessourceClasseContraintes.h"
#include "print/lists/FicImpRessourceMatiereContraintes.h"
#include "print/lists/FicImpRessourceMatierePoids.h"
#include "print/lists/ListeModulesImpressions.h"
#include "solver/placement/poids/FicPoidsMa.h"
#include "solver/placement/poids/ListeModulesEcrans.h"
#include "tests/generateur/Generateur.h"
#include "ui/controls/ListeModulesEcrans.h"
#include "ui/courses/FicAffContrainteClasse.h"
#include "ui/courses/FicCntMa.h"
#include "ui/courses/FicContrainteMatiereClasse.h"
#include "ui/courses/WinCntMatiere.h"
#include "ui/lists/ListeModules.h"
#include "ui/lists/ListeModulesEcrans.h"
#include "ui/skin/ListeModulesEcrans.h"
#include "ui/skin/XeSkinListe.h"

namespace {

using namespace zem;
namespace CC = FicImpRessourceClasseContraintes;
namespace MC = FicImpRessourceMatiereContraintes;
namespace MP = FicImpRessourceMatierePoids;

// One process-wide school, built on first use by LeLycee(), feeds five benchmarks: two time
// reading data alone, and three write a report to PDF. Lycee's constructor starts the application,
// creates the rules between subjects, then opens the weights form and selects its classes, in that
// order. The constraint benchmarks read back those rules, while the weights benchmarks read from
// the open form. Reports pass through EnPdf, which gives a new report to the preparing callback.
// The QApplication is created once, offscreen unless a platform is already set, and is never
// deleted, so it outlives the static form.
void ApplicationEcrans() {
  if (QApplication::instance()) return;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char nom[] = "print_contraintes_poids_bench";
  static char* argv[] = {nom, nullptr};
  new QApplication(argc, argv);
}

// Upper bound for each class. Raising it above 21 also means raising the minimum of six subjects
// checked in Lycee().
const int Couples = 20;

// Member order matters: Application is initialised first so that a QApplication exists before the
// modules and the form, and Poids comes last so that the form is destroyed before the school it
// was opened on.
struct Lycee {
  // The comma expression runs ApplicationEcrans() for its effect and stores 0; the value itself is
  // not used.
  int Application = (ApplicationEcrans(), 0);
  banc::TLyceeListes Ecole{
      Modules::Concatener(
          {ModulesNoyau(), ModulesControles(), ModulesApp(), ModulesListes(), ModulesControlesEcrans(),
           ModulesHabillageEcrans(), ModulesListesEcrans(), ModulesImpression(), ModulesImpressionsListes(),
           ModulesPoidsEcrans(),
           {{"WinCntMatiere", WinCntMatiere::Initialiser, WinCntMatiere::Finaliser},
            {"FicCntMa", FicCntMa::Initialiser, FicCntMa::Finaliser},
            {"FicContrainteMatiereClasse", FicContrainteMatiereClasse::Initialiser,
             FicContrainteMatiereClasse::Finaliser},
            {"FicAffContrainteClasse", FicAffContrainteClasse::Initialiser, FicAffContrainteClasse::Finaliser}}}),
      Banc::Taille(generateur::Lycee(), generateur::College()), 1};
  std::unique_ptr<TFichePoidsMatieres> Poids;

  Lycee() {
    // Twenty couples in every class, of every kind in turn, a subject with
    // itself among them.
    const auto& m = Ecole.Base.Matieres;
    // Six subjects give 6 * 7 / 2 = 21 unordered couples, counting a subject with itself, enough
    // for the 20 wanted; five would give only 15.
    if (m.size() < 6) throw std::runtime_error("too few subjects");
    for (const std::uint32_t classe : Ecole.Base.Classes) {
      int n = 0;
      // Starting j at i yields each couple once, self-couples included. With six subjects, i = 0
      // gives n = 0 to 5, i = 1 gives 6 to 10, and the twentieth is (4, 5). With twenty subjects
      // or more, every couple has the first subject as its first member.
      for (std::size_t i = 0; i < m.size() && n < Couples; ++i)
        for (std::size_t j = i; j < m.size() && n < Couples; ++j, ++n) {
          // Twenty couples over six kinds: kinds 0 and 1 come four times, the others three. Kinds
          // 4 and 5 carry the value 3, the rest 0; so n = 10 gives kind 4 with 3.
          const auto genre = static_cast<std::uint8_t>(n % 6);
          WinContrainteMatiereClasse::CreerContrainteMatiereClasse(classe, m[i], m[j], genre, genre >= 4 ? 3 : 0,
                                                                   false, false);
        }
    }
    WinInfoPoids::MettreAJourRelationsClasseMatiere(false);
    Poids = std::make_unique<TFichePoidsMatieres>();
    Poids->resize(900, 560);
    Poids->Entrer();
    // The global is a plain pointer to the form; Poids keeps the ownership.
    FicPoidsMa::FichePoidsMatieres = Poids.get();
    // Rows are numbered from 1, hence the inclusive bound. The class list is read after Entrer().
    for (int i = 1; i <= static_cast<int>(Poids->Donnees()->Classes().size()); ++i)
      Poids->ListePoMaClasses->SelectionnerLigne(i);
    // Called once by hand, after the last row is selected, so that it sees the whole selection.
    Poids->ListePoMaClassesSurSelection();
  }
};

// Every benchmark calls this before its loop, so the costly setup stays out of the measured time,
// whichever benchmark runs first.
Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

// Lists the class identifiers, then reads each class's couples; shared by the reading benchmark
// and the print.
std::vector<CC::TClasseImp> ContraintesDesClasses() {
  std::vector<CC::TClasseImp> v;
  for (const std::uint32_t k : CC::Classes(0)) v.push_back(CC::Classe(k));
  return v;
}

void BM_ContraintesDesClasses(benchmark::State& state) {
  LeLycee();
  std::size_t couples = 0, classes = 0;
  for (auto _ : state) {
    const std::vector<CC::TClasseImp> v = ContraintesDesClasses();
    // Reset on each pass, so the counter reports the couples of one pass and not a sum that grows
    // with the iterations.
    couples = 0;
    classes = v.size();
    for (const auto& c : v) couples += c.Couples.size();
    benchmark::DoNotOptimize(couples);
  }
  // An empty result would look like a very fast run, so it is reported as an error instead.
  if (couples == 0) state.SkipWithError("no couple in any class");
  state.counters["classes"] = static_cast<double>(classes);
  state.counters["couples"] = static_cast<double>(couples);
}
BENCHMARK(BM_ContraintesDesClasses)->Unit(benchmark::kMillisecond);

// A report's rows written to a PDF; the pages counted.
template <class F>
void EnPdf(benchmark::State& state, const char* nom, F preparer) {
  // A report is built for each PDF, so no rows carry over from the one before.
  banc::PagesEnPdf(state, nom, [&](const std::string& pdf) {
    TQRVCLReport report;
    return banc::EcrireLignes(report, pdf, preparer);
  });
}

// The couples are read inside the callback, so each report reads them again from the base.
void BM_ContraintesDesClassesEnPdf(benchmark::State& state) {
  LeLycee();
  EnPdf(state, "zem-contraintes-classes",
        [](TQRVCLReport& r) { return CC::Preparer(r, ContraintesDesClasses(), false); });
}
BENCHMARK(BM_ContraintesDesClassesEnPdf)->Unit(benchmark::kMillisecond);

void BM_ContraintesDesMatieresEnPdf(benchmark::State& state) {
  Lycee& l = LeLycee();
  // front() is valid because Lycee() throws when there are fewer than six subjects.
  const std::uint32_t a = l.Ecole.Base.Matieres.front();
  EnPdf(state, "zem-contraintes-matieres", [a](TQRVCLReport& r) {
    std::vector<MC::TCoupleImp> couples;
    for (const auto& [x, y] : MC::Couples(1, a, 0)) couples.push_back(MC::Couple(x, y));
    return MC::Preparer(r, couples, false);
  });
}
BENCHMARK(BM_ContraintesDesMatieresEnPdf)->Unit(benchmark::kMillisecond);

void BM_PoidsDesClasses(benchmark::State& state) {
  Lycee& l = LeLycee();
  std::size_t classes = 0, matieres = 0;
  for (auto _ : state) {
    // Takes the classes from the shared form, relying on the selection made in Lycee().
    const std::vector<MP::TClasseImp> v = MP::ClassesDuPoids(*l.Poids);
    classes = v.size();
    matieres = 0;
    for (const auto& c : v) matieres += c.Matieres.size();
    benchmark::DoNotOptimize(matieres);
  }
  if (matieres == 0) state.SkipWithError("no subject in any class");
  state.counters["classes"] = static_cast<double>(classes);
  state.counters["matieres"] = static_cast<double>(matieres);
}
BENCHMARK(BM_PoidsDesClasses)->Unit(benchmark::kMillisecond);

void BM_PoidsDesClassesEnPdf(benchmark::State& state) {
  Lycee& l = LeLycee();
  // Capturing by reference is sound here: the school is static and outlives the callback. The
  // classes and the week's limit are read from the form again for each report.
  EnPdf(state, "zem-poids", [&l](TQRVCLReport& r) {
    return MP::Preparer(r, MP::ClassesDuPoids(*l.Poids), MP::LimitesDeLaBase(l.Poids->Donnees()->LimiteSemaine),
                        {});
  });
}
BENCHMARK(BM_PoidsDesClassesEnPdf)->Unit(benchmark::kMillisecond);

}  // namespace
