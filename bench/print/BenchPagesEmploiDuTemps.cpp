// The timetables of the generated lycée's 160 teachers, one a page with
// their totals line and groups' legend, drawn through the print run to a
// PDF file (under 8 s).

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/TailleBanc.h"
#include "model/relations/WinEffectif.h"
#include "print/EmploisDuTempsDeTest.h"
#include "print/framework/ListeModulesDessin.h"
#include "print/framework/ListeModulesPages.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPParm.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/vclprint.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;
namespace U = WinPrUtl;

struct Lycee {
  int Application = (Demarrer(), 0);
  generateur::TProgrammeDeBase Programme{Modules::Concatener({ModulesDessin(), ModulesPages()})};
  generateur::TBaseGeneree Base;

  static void Demarrer() {
    if (QGuiApplication::instance()) return;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char nom[] = "print_pages_bench";
    static char* argv[] = {nom, nullptr};
    new QGuiApplication(argc, argv);
  }

  Lycee() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), generateur::College()), Base,
                             &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    WinEffectif::CalculerEffectifs();
  }
};

Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

void BM_EmploisDesProfesseursEnPdf(benchmark::State& state) {
  Lycee& l = LeLycee();
  QTemporaryDir dossier;
  setenv("ZEM_DOSSIER_PDF", QFile::encodeName(dossier.path()).constData(), 1);
  vclprint::Finaliser();
  vclprint::Initialiser();
  ZemPrinter().GetPrinterIndex();  // the PDF entry, the only printer
  WinPParm::InitialiserParametresImpression(false);
  auto& s = WinPParm::ParametresImpressionEmploiDuTemps;
  s.SansDuree[0] = 0;
  s.SansCompoDesGroupes[0] = 0;
  int feuilles = 0;
  for (auto _ : state) {
    ZemPrinter().Title = "Professeurs";
    ZemCanvasDestination().SetSurImprimante(true);
    feuilles = tests::emplois::Imprimer(U::GenreProfesseur, 0, l.Base.Professeurs);
    ZemCanvasDestination().SetSurImprimante(false);
  }
  unsetenv("ZEM_DOSSIER_PDF");
  if (feuilles < static_cast<int>(l.Base.Professeurs.size()))
    state.SkipWithError("a teacher's timetable was not drawn");
  state.counters["professeurs"] = static_cast<double>(l.Base.Professeurs.size());
  state.counters["feuilles"] = feuilles;
  WinPParm::InitialiserParametresImpression(true);
}
BENCHMARK(BM_EmploisDesProfesseursEnPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
