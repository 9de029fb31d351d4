// The plannings of the generated lycée's 160 teachers, 12 a grid, drawn
// through the planning print run to a PDF file: one day (under 5 s), and
// one day a page over the five days of the week (under 4 s).

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/print/EcoleGeneree.h"
#include "bench/support/TailleBanc.h"
#include "model/relations/WinEffectif.h"
#include "print/framework/ListeModulesDessin.h"
#include "print/framework/ListeModulesPages.h"
#include "print/framework/ParametresPlannings.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/vclprint.h"
#include "print/plannings/ListeModulesPlannings.h"
#include "print/plannings/WinPrPla.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;
namespace U = WinPrUtl;
namespace PP = ParametresPlannings;

// Times the teachers' planning for one day and for five, through one shared function that takes
// the number of days. Plannings replaces the service that lists the teachers with its own, sets
// the days and the grid in the global parameters, runs the print and checks the page count. The
// services are put back at the end, so the second benchmark starts from the same ones as the
// first.
struct Lycee : banc::TEcoleGeneree {
  Lycee()
      : TEcoleGeneree(Modules::Concatener({ModulesDessin(), ModulesPages(), ModulesPlannings()}),
                      Banc::Taille(generateur::Lycee(), generateur::College())) {
    WinEffectif::CalculerEffectifs();
  }
};

Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

// The teachers' planning of the first `jours` days, one a page, to a PDF.
void Plannings(benchmark::State& state, int jours) {
  Lycee& l = LeLycee();
  QTemporaryDir dossier;
  setenv("ZEM_DOSSIER_PDF", QFile::encodeName(dossier.path()).constData(), 1);
  vclprint::Finaliser();
  vclprint::Initialiser();
  ZemPrinter().GetPrinterIndex();  // the PDF entry, the only printer
  const U::TServicesWinPrUtl services = U::Services;
  const std::vector<std::uint32_t> profs = l.Base.Professeurs;
  // The list is captured by value, so the service owns its copy and doesn't depend on this
  // function's locals. Its argument is ignored: the same teachers come back whatever is asked.
  U::Services.InitialiserListeProfesseurs = [profs](std::uint16_t) {
    std::vector<U::TLigneListeImprimee> r;
    for (std::uint32_t p : profs) r.push_back({p, U::GenreProfesseur, 0});
    return r;
  };
  U::ChoixRessourcesImprimees = U::ChoixTout;
  PP::InitialiserParametresPlannings(false);
  PP::GenrePlanning = 0;
  TypeParametresPlannings& s = PP::Parametres;
  // All seven days are written, not just the wanted ones, so no day left on by the defaults or an
  // earlier run adds pages. With jours = 5, days 1 to 5 are on, 6 and 7 off.
  for (int d = 1; d <= 7; ++d) s.Jour(d, 0) = d <= jours ? 1 : 0;
  s.HeuresEnAbscisse[0] = 1;
  s.RessourcesParGrille[0] = 12;
  U::ContinuerApercu = true;
  for (auto _ : state) {
    ZemCanvasDestination().SetSurImprimante(true);
    WinPrPla::ExecuterImpression();
    ZemCanvasDestination().SetSurImprimante(false);
  }
  unsetenv("ZEM_DOSSIER_PDF");
  // Teachers per grid rounded up: 160 give 171 / 12 = 14 pages a day, hence 70 over five days.
  const std::int32_t parJour = static_cast<std::int32_t>((profs.size() + 11) / 12);
  if (WinPrPla::PagesImprimees != parJour * jours)
    state.SkipWithError("a page of the plannings was not drawn");
  state.counters["professeurs"] = static_cast<double>(profs.size());
  state.counters["pages"] = WinPrPla::PagesImprimees;
  U::Services = services;
  PP::InitialiserParametresPlannings(true);
}

// Whichever benchmark runs first builds the school, outside its timed loop; the other reuses it.
void BM_PlanningDesProfesseursUnJourEnPdf(benchmark::State& state) { Plannings(state, 1); }
void BM_PlanningsDesProfesseursCinqJoursEnPdf(benchmark::State& state) { Plannings(state, 5); }
BENCHMARK(BM_PlanningDesProfesseursUnJourEnPdf)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PlanningsDesProfesseursCinqJoursEnPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
