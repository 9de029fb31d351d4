// The councils' planning of a session of the generated lycée, a council a
// class (90) placed over its first five days, drawn through the council
// planning run to a PDF file (under 1 s).

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "bench/print/EcoleGeneree.h"
#include "bench/support/TailleBanc.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinSessionConseil.h"
#include "model/courses/WinCours.h"
#include "print/framework/ListeModulesDessin.h"
#include "print/framework/ListeModulesPages.h"
#include "print/framework/ParametresConseilsPlannings.h"
#include "print/framework/VclCanva.h"
#include "print/framework/vclprint.h"
#include "print/plannings/ListeModulesPlannings.h"
#include "print/plannings/WinPrCPl.h"
#include "store/Xi.h"
#include "tests/generateur/SessionConseilsBanc.h"

namespace {

using namespace zem;
namespace CP = ParametresConseilsPlannings;

// Spreads the councils of a generated session over a few days, then times their planning drawn on
// one page. The constant below ties the two halves together: the constructor of Lycee deals the
// councils over that many days, and the benchmark uses it again for the end date and the days per
// page. Changing it therefore moves the placement and the printed range together. The session must
// be placed and chosen before the print, which receives no argument and works from global state.
constexpr int Jours = 5;

struct Lycee : banc::TEcoleGeneree {
  generateur::TSessionConseilsBanc Session;
  Lycee()
      : TEcoleGeneree(Modules::Concatener({ModulesDessin(), ModulesPages(), ModulesPlannings()}),
                      Banc::Taille(generateur::Lycee(), generateur::College())) {
    std::string erreur;
    if (!generateur::SessionConseilsBanc(Session, &erreur))
      throw std::runtime_error("no council session: " + erreur);
    TSessionConseil s{};
    if (!WinSessionConseil::CopierSessionConseil(Session.Session, s))
      throw std::runtime_error("the session is not there");
    // Each day its share of the councils, two places long, over the
    // evening's places: up to four at once, in lanes.
    for (std::size_t i = 0; i < Session.Cours.size(); ++i) {
      // The course is made current first, since Tampon gives a reference to the unit's buffer, not
      // a copy. The fields are changed there and Modifier then writes them back, so the three
      // steps keep this order for each council.
      if (!WinCours::AllerAuCours(Session.Cours[i])) throw std::runtime_error("no council course");
      TCours& c = *WinCours::Unite().Tampon();
      const auto k = static_cast<std::int32_t>(i);
      c.Duree = 2;
      // The first term picks the day, the second the starting place in it. The remainder by
      // DureeParJour - 1 keeps a council of two places from running into the next day. With 6
      // places a day, council 22 gets 2 * 6 + 4 = 16 and fills 16 and 17, the last two of day 2;
      // council 27 wraps back to 12.
      c.Place = (k % Jours) * s.DureeParJour + (k / Jours) % (s.DureeParJour - 1);
      c.Etat = 3;
      if (!Xi::Modifier(WinCours::Unite().Handle())) throw std::runtime_error("a council not placed");
    }
    WinAffSessionConseil::ChoisirSession(Session.Session);
  }
};

Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

void BM_PlanningDesConseilsCinqJoursEnPdf(benchmark::State& state) {
  Lycee& l = LeLycee();
  QTemporaryDir dossier;
  setenv("ZEM_DOSSIER_PDF", QFile::encodeName(dossier.path()).constData(), 1);
  vclprint::Finaliser();
  vclprint::Initialiser();
  ZemPrinter().GetPrinterIndex();  // the PDF entry, the only printer
  CP::InitialiserParametresConseilsPlannings(false);
  TSessionConseil s{};
  WinSessionConseil::CopierSessionConseil(l.Session.Session, s);
  // Days count from 0, so the last one printed is Jours - 1.
  CP::Parametres.DateFin = WinSessionConseil::DateDuJourDeSession(s, Jours - 1);
  CP::Parametres.HeuresEnAbscisse = 1;
  CP::Parametres.JoursParPage = Jours;
  for (auto _ : state) {
    ZemCanvasDestination().SetSurImprimante(true);
    WinPrCPl::Imprimer();
    ZemCanvasDestination().SetSurImprimante(false);
  }
  unsetenv("ZEM_DOSSIER_PDF");
  // All the days share a page, so exactly one is expected, however many councils there are.
  if (WinPrCPl::PagesImprimees != 1) state.SkipWithError("the councils' page was not drawn");
  if (WinPrCPl::Debordements != 0) state.SkipWithError("a group of councils overflowed");
  state.counters["conseils"] = static_cast<double>(l.Session.Cours.size());
  state.counters["pages"] = WinPrCPl::PagesImprimees;
  CP::InitialiserParametresConseilsPlannings(true);
}
BENCHMARK(BM_PlanningDesConseilsCinqJoursEnPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
