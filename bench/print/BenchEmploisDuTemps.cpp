// The timetable print run on the generated lycée: every teacher's
// timetable, one a page, from the window's "Imprimer" to a PDF file
// (under 10 s optimised); the same teachers e-mailed, each page a GIF
// picture in the run's private folder, the sending left out (under 40 s
// optimised, the others printed).

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "bench/print/EcoleGeneree.h"
#include "bench/support/TailleBanc.h"
#include "model/resources/WinProfesseur.h"
#include "print/framework/ListeModulesDessin.h"
#include "print/framework/ListeModulesPages.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPParm.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrZem.h"
#include "print/framework/vclprint.h"
#include "publish/mail/CourrierHTML.h"
#include "store/Xi.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;
namespace U = WinPrUtl;
namespace Z = WinPrZem;

// Times the timetable run Z::ImprimerEmploisDuTemps over every teacher of one generated school,
// first drawn to a PDF, then sent by e-mail with the mail hooks replaced. Both benchmarks share
// one static Lycee, whose constructor fills the display and print globals the run depends on. Each
// benchmark then chooses the canvas destination, runs, clears the hooks it set, and compares what
// was drawn or attached with the school's data, so that an incomplete run is reported as an error.
struct Lycee : banc::TEcoleGeneree {
  TCompositionAffichage Composition;

  Lycee()
      : TEcoleGeneree(Modules::Concatener({ModulesDessin(), ModulesPages()}),
                      Banc::Taille(generateur::Lycee(), generateur::College())) {
    Z::InitialiserImpression();
    // The teachers' timetable display of the data, every teacher chosen.
    Composition.GenreListe = 2;
    WinAffichage::DefinirCompositionCourante(&Composition);
    WinAffichage::GenreRessourceAffichee = 0;
    WinAffichage::GroupeDeTravailCourant = 3;
    WinAffichage::TypeListeAffichee = 1;
    U::ChoixRessourcesImprimees = U::ChoixTout;
    // The hook keeps this after the constructor ends, as DefinirCompositionCourante was given the
    // address of Composition, so the Lycee must stay alive and in place. The static in LeLycee
    // ensures that.
    U::Services.InitialiserListeProfesseurs = [this](std::uint16_t) {
      std::vector<U::TLigneListeImprimee> l;
      for (const std::uint32_t p : Base.Professeurs) l.push_back({p, U::GenreProfesseur, 0});
      return l;
    };
    WinPParm::InitialiserParametresImpression(false);
    WinPParm::GenreImpressionCourant = 0;
    // A third of the teachers with an address.
    for (std::size_t i = 0; i < Base.Professeurs.size(); i += 3) {
      // The indices go 0, 3, 6 and so on: ten teachers would give prof0, prof3, prof6 and prof9.
      // Tampon and Handle work on the unit's current record, so a failed move must skip the
      // change.
      if (!WinProfesseur::Unite().AllerA(Base.Professeurs[i])) continue;
      WinProfesseur::Unite().Tampon()->EMail = "prof" + std::to_string(i) + "@exemple.test";
      Xi::Modifier(WinProfesseur::Unite().Handle());
    }
  }
};

Lycee& LeLycee() {
  // Built at the first call. Both benchmarks call LeLycee before their loop, which keeps the
  // generation out of the measured time.
  static Lycee lycee;
  return lycee;
}

void BM_EmploisDuTempsDesProfesseursEnPdf(benchmark::State& state) {
  Lycee& l = LeLycee();
  QTemporaryDir dossier;
  setenv("ZEM_DOSSIER_PDF", QFile::encodeName(dossier.path()).constData(), 1);
  TZemPrinter& p = ZemPrinter();
  // Takes the last printer of the list: with three entries, index 2. The cast comes before the
  // subtraction, so an empty list gives -1 and not a wrapped unsigned value.
  p.SetPrinterIndex(static_cast<int>(p.GetPrinters().size()) - 1);
  std::vector<Z::TRessourceDessinee> dessines;
  // The run records the teachers it draws through this pointer to a local vector, so it must be
  // null again before the function returns.
  Z::RessourcesDessinees = &dessines;
  for (auto _ : state) {
    dessines.clear();
    TZemCanvasDestination& d = ZemCanvasDestination();
    d.SetSurEmail(false);
    d.SetSurImprimante(true);
    d.SetAvecZoom(false);
    Z::ImprimerEmploisDuTemps();
  }
  Z::RessourcesDessinees = nullptr;
  ZemCanvasDestination().SetSurImprimante(false);
  unsetenv("ZEM_DOSSIER_PDF");
  if (dessines.size() != l.Base.Professeurs.size())
    state.SkipWithError("not every teacher's timetable was drawn");
  state.counters["professeurs"] = static_cast<double>(dessines.size());
}
BENCHMARK(BM_EmploisDuTempsDesProfesseursEnPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_EmploisDuTempsDesProfesseursParMail(benchmark::State& state) {
  Lycee& l = LeLycee();
  // Those without an address are printed, to a PDF file.
  QTemporaryDir dossier;
  setenv("ZEM_DOSSIER_PDF", QFile::encodeName(dossier.path()).constData(), 1);
  std::int64_t pieces = 0;
  Z::ServicesImpression.Connecter = [](TCourrierHTML&) { return true; };
  // Nothing is sent: the hook counts the attachments and reports success. It holds a reference to
  // the local pieces, so the hooks are reset after the loop.
  Z::ServicesImpression.Envoyer = [&pieces](TCourrierHTML& c) {
    pieces += static_cast<std::int64_t>(c.PiecesJointes.size());
    return true;
  };
  Z::ServicesImpression.ChoixEnvoi = [] { return std::pair{false, false}; };
  for (auto _ : state) {
    pieces = 0;
    TZemCanvasDestination& d = ZemCanvasDestination();
    d.SetSurImprimante(false);
    d.SetSurEmail(true);
    d.SetAvecZoom(false);
    Z::ImprimerEmploisDuTemps();
  }
  ZemCanvasDestination().SetSurEmail(false);
  unsetenv("ZEM_DOSSIER_PDF");
  Z::ServicesImpression = {};
  std::size_t avecAdresse = 0;
  // The addresses are counted from the data, not worked out from the step of three, so a teacher
  // the constructor skipped is not expected here.
  for (const std::uint32_t p : l.Base.Professeurs)
    if (!WinProfesseur::EMailProfesseur(p).empty()) ++avecAdresse;
  if (static_cast<std::size_t>(pieces) != avecAdresse)
    state.SkipWithError("not one picture a teacher with an address");
  state.counters["courriels"] = static_cast<double>(pieces);
}
BENCHMARK(BM_EmploisDuTempsDesProfesseursParMail)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
