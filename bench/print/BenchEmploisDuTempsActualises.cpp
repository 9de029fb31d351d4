// The actualised timetables of every class of the generated lycée for one
// week with decided absences and replacements, one a page, from the print
// run to a PDF file (under 8 s optimised): each page asks the absences of
// its class, week and places, which the class's absence model answers.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "bench/print/EcoleGeneree.h"
#include "bench/support/TailleBanc.h"
#include "features/absences/WinAbsen.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEffectif.h"
#include "model/resources/WinAbsence.h"
#include "print/framework/ListeModulesDessin.h"
#include "print/framework/ListeModulesPages.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPParm.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrZem.h"
#include "print/framework/vclprint.h"
#include "print/plannings/WinImpressionActualisee.h"
#include "tests/generateur/Generateur.h"

namespace {

using namespace zem;
namespace U = WinPrUtl;
namespace Z = WinPrZem;

// Times one print run of the actualised timetables of every class, limited to a week that has an
// absence. The constructor generates the school, decides the absences, finds the week and fills
// the display and print globals; the benchmark then narrows the selected weeks to that one and
// runs Z::ImprimerEmploisDuTemps to a PDF. The week selection and the flags it changes are put
// back after the loop, and the number of classes drawn is checked against the school.
struct Lycee : banc::TEcoleGeneree {
  TCompositionAffichage Composition;
  int Semaine = 0;

  Lycee()
      : TEcoleGeneree(Modules::Concatener({ModulesDessin(),
                                           ModulesPages(),
                                           {{"WinImpressionActualisee",
                                             WinImpressionActualisee::Initialiser, nullptr}}}),
                      Banc::Taille(generateur::Lycee(), generateur::College())) {
    if (!generateur::RemplacementsEtJourFerie(Base, 4))
      throw std::runtime_error("no absence was decided");
    WinEffectif::CalculerEffectifs();
    // The week of the first absence.
    WinAbsence::ParcourirAbsences(0, [&] {
      // Returning true ends the walk at the first absence. With no absence this is not called, and
      // Semaine keeps its 0, which the benchmark takes as nothing to print.
      Semaine = WinAbsen::SemaineDePlaceAbsence(WinAbsence::Unite().Tampon()->PlaceDebut);
      return true;
    });
    Z::InitialiserImpression();
    // The classes' actualised timetable display, every class chosen.
    Composition.GenreListe = 3;
    WinAffichage::DefinirCompositionCourante(&Composition);
    WinAffichage::GenreRessourceAffichee = 2;
    WinAffichage::GroupeDeTravailCourant = 3;
    WinAffichage::TypeListeAffichee = 2;
    U::ChoixRessourcesImprimees = U::ChoixTout;
    // The hook reads Base through this each time the class list is asked for, so it needs the
    // Lycee to outlive the print runs; the benchmark holds it in a static.
    U::Services.InitialiserListeClasses = [this](std::uint16_t) {
      std::vector<U::TLigneListeImprimee> l;
      for (const std::uint32_t c : Base.Classes) l.push_back({c, U::GenreClasse, 0});
      return l;
    };
    WinPParm::InitialiserParametresImpression(false);
    WinPParm::GenreImpressionCourant = 2;
  }
};

void BM_EmploisDuTempsActualisesDesClassesEnPdf(benchmark::State& state) {
  // Built on the first entry, before the loop, so neither the generation nor the choice of the
  // absences is timed.
  static Lycee l;
  if (l.Semaine <= 0) {
    state.SkipWithError("no week with an absence");
    return;
  }
  QTemporaryDir dossier;
  setenv("ZEM_DOSSIER_PDF", QFile::encodeName(dossier.path()).constData(), 1);
  // Stopped and started again once ZEM_DOSSIER_PDF is set, so that the printers are set up with
  // the folder already in the environment.
  vclprint::Finaliser();
  vclprint::Initialiser();
  ZemPrinter().GetPrinterIndex();  // the PDF entry, the only printer
  // A copy, not a reference: the global is overwritten just below and gets this value back after
  // the loop.
  const TypeDomaineHebdomadaire semaines = WinDomaine::SemainesSelectionnees;
  WinDomaine::SemainesSelectionnees = TypeDomaineHebdomadaire{};
  // Included in an empty domain, so this is the only week selected. Were it added to the earlier
  // selection, the run would no longer be about a single week.
  WinDomaine::SemainesSelectionnees.Inclure(l.Semaine);
  U::SemaineActualisee = true;
  std::vector<Z::TRessourceDessinee> dessines;
  Z::RessourcesDessinees = &dessines;
  for (auto _ : state) {
    // Emptied at each pass, so the size checked at the end is that of the last run and not a total
    // over several.
    dessines.clear();
    TZemCanvasDestination& d = ZemCanvasDestination();
    d.SetSurEmail(false);
    d.SetSurImprimante(true);
    d.SetAvecZoom(false);
    Z::ImprimerEmploisDuTemps();
  }
  Z::RessourcesDessinees = nullptr;
  U::SemaineActualisee = false;
  WinDomaine::SemainesSelectionnees = semaines;
  ZemCanvasDestination().SetSurImprimante(false);
  unsetenv("ZEM_DOSSIER_PDF");
  // A class left out or drawn twice changes the size and turns the result into an error that gives
  // both numbers. The message is a temporary string, which lives until the call has returned.
  if (dessines.size() != l.Base.Classes.size())
    state.SkipWithError(
        ("not every class's actualised timetable was drawn: " + std::to_string(dessines.size()) +
         " of " + std::to_string(l.Base.Classes.size()))
            .c_str());
  state.counters["classes"] = static_cast<double>(dessines.size());
  state.counters["semaine"] = l.Semaine;
}
// Iterations(1) fixes the loop at one pass, so the time shown is that of a single run over all the
// classes, not an average.
BENCHMARK(BM_EmploisDuTempsActualisesDesClassesEnPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
