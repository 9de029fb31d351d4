// The meeting prints on the generated lycée (its collège in the test
// build), one session of every class with its meetings to be held: the
// meetings list of every teacher, one per page, its rows built and then
// written to a PDF; the teachers list of the session by room; the wishes
// list of every student; the sheets every parent and every teacher fill
// in.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/print/PdfBanc.h"
#include "bench/print/SessionRencontresBanc.h"
#include "bench/support/Memoire.h"
#include "bench/support/TailleBanc.h"
#include "features/meetings/WinAffRencontre.h"
#include "features/meetings/WinGenerationRencontre.h"
#include "framework/DateHeure.h"
#include "model/courses/WinPeriode.h"
#include "model/meetings/WinRelationClasseSessionRencontre.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/resources/WinClasse.h"
#include "print/framework/VclQrReport.h"
#include "print/meetings-absences/FicImpListeRencontre.h"
#include "print/meetings-absences/WinImpDesiderataParentsEleves.h"
#include "print/meetings-absences/WinImpDesiderataProfesseur.h"
#include "print/meetings-absences/WinImpListeRencontre.h"
#include "print/meetings-absences/WinImpRencontreListeProfesseur.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;
namespace ARe = WinAffRencontre;

// Puts one generated school and its meetings session behind every benchmark here. LaSession builds
// it on first use, and each benchmark calls it before its timed loop so that the generation stays
// out of the measure. The teachers and students to print are chosen once, in the constructor, and
// most benchmarks reuse them. Each loop rebuilds its rows from nothing and keeps the last pass's
// count, and an empty result is reported as an error instead of a very good time.
struct SessionDuLycee {
  std::unique_ptr<generateur::TProgrammeDeBase> Programme;
  generateur::TBaseGeneree Base;
  std::uint32_t Session = 0;
  std::vector<std::uint32_t> Professeurs, Eleves;

  SessionDuLycee() {
    // Must come before the QApplication, which reads the platform as it starts; a value already
    // set by the caller is kept.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // QApplication keeps a reference to argc and uses argv for as long as it lives, so these are
    // static and not locals.
    static int argc = 1;
    static char nom[] = "print_rencontres_bench";
    static char* argv[] = {nom, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
    // Held by pointer so that the modules start here, after the QApplication; a plain member would
    // be built before the constructor's body runs.
    Programme = std::make_unique<generateur::TProgrammeDeBase>(std::vector<Modules::TModule>{
        {"VclQrReport", VclQrReport::Initialiser, nullptr},
        {"WinImpListeRencontre", WinImpListeRencontre::Initialiser, nullptr},
        {"WinImpRencontreListeProfesseur", WinImpRencontreListeProfesseur::Initialiser, nullptr},
        {"WinImpDesiderataParentsEleves", WinImpDesiderataParentsEleves::Initialiser, nullptr},
        {"WinImpDesiderataProfesseur", WinImpDesiderataProfesseur::Initialiser, nullptr}});
    Programme->NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), generateur::College()), Base, &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    // The start is given as 17 * 60 = 1020 and the length as 180. The call also makes this session
    // the current one, so it comes before the steps below.
    Session = banc::SessionDeToutesLesClasses("Parents", 17 * 60, 180);
    WinRencontre::ExtraireRencontres();
    // Stays on for the whole run, unlike AffichageDesideratasActif, which the benchmarks that need
    // it switch on and off again.
    ARe::AffichageListeRencontreActif = true;
    Professeurs = WinImpRencontreListeProfesseur::ProfesseursAImprimer(false, false, Session);
    Eleves = WinImpListeRencontre::ElevesDeLaListe();
  }
};

SessionDuLycee& LaSession() {
  // Built at the first call only. If the constructor throws, the static stays unbuilt and the next
  // call tries again.
  static SessionDuLycee s;
  return s;
}

// The rows of every teacher's list, each on pages of its own, at the
// lines of an A4 page of the report.
std::shared_ptr<FicImpListeRencontre::TImpression> ListesDesProfesseurs(TQRVCLReport& report) {
  auto impression = std::make_shared<FicImpListeRencontre::TImpression>();
  FicImpListeRencontre::PreparerReport(report, impression, false);
  report.CalculerLignesParPage();
  // The rows need the page's line count, which is known only once the report is set up and
  // CalculerLignesParPage has run; this order must be kept.
  impression->Lignes = TLignesImpListeRencontre(static_cast<int>(report.LignesParPage));
  WinImpListeRencontre::RemplirProfesseurs(impression->Lignes, LaSession().Professeurs, true, "ColNomEleve");
  return impression;
}

void BM_ListesDesProfesseursConstruites(benchmark::State& state) {
  LaSession();
  std::uint32_t lignes = 0;
  for (auto _ : state) {
    TQRVCLReport report;
    // The report's setup is timed along with the rows, but nothing is prepared or written.
    lignes = ListesDesProfesseurs(report)->Lignes.Nombre();
  }
  state.counters["professeurs"] = static_cast<double>(LaSession().Professeurs.size());
  state.counters["lignes"] = lignes;
  if (lignes == 0) state.SkipWithError("no row");
}
BENCHMARK(BM_ListesDesProfesseursConstruites)->Unit(benchmark::kMillisecond);

void BM_ListesDesProfesseursEnPdf(benchmark::State& state) {
  LaSession();
  // Read after LaSession, so the school's own memory is already in this figure. It is a peak for
  // the process, so benchmarks run earlier count in it too.
  const double avant = Banc::MemoireMaximaleMo();
  banc::PagesEnPdf(state, "zem-rencontres", [](const std::string& pdf) -> std::uint32_t {
    TQRVCLReport report;
    const auto impression = ListesDesProfesseurs(report);
    // A refused preparation gives 0 pages, which PagesEnPdf turns into an error that stops the
    // benchmark.
    return report.Preparer(impression->Lignes.Nombre(), true) ? banc::Ecrire(report, pdf) : 0;
  });
  state.counters["Mo_avant"] = avant;
  state.counters["Mo_apres"] = Banc::MemoireMaximaleMo();
}
// Fixed at one iteration, so the rise from Mo_avant to Mo_apres covers a single print.
BENCHMARK(BM_ListesDesProfesseursEnPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ProfesseursParSalle(benchmark::State& state) {
  LaSession();
  std::uint32_t lignes = 0;
  WinImpRencontreListeProfesseur::TOptions o;
  o.UneListeParSalle = true;
  for (auto _ : state) {
    TLignesImpRencontreListeProfesseur l(60);
    // The teachers are selected again at each pass, with other arguments than for the shared list,
    // so the selection is part of the time.
    WinImpRencontreListeProfesseur::Remplir(
        l, WinImpRencontreListeProfesseur::ProfesseursAImprimer(false, true, LaSession().Session), o,
        LaSession().Session);
    lignes = l.Nombre();
  }
  state.counters["lignes"] = lignes;
  if (lignes == 0) state.SkipWithError("no row");
}
BENCHMARK(BM_ProfesseursParSalle)->Unit(benchmark::kMillisecond);

void BM_SouhaitsDesEleves(benchmark::State& state) {
  LaSession();
  ARe::AffichageDesideratasActif = true;
  std::uint32_t lignes = 0;
  for (auto _ : state) {
    TLignesImpDesiderataParentsEleves l(60);
    WinImpDesiderataParentsEleves::Remplir(l, LaSession().Eleves, false, "ColNomProfesseur");
    lignes = l.Nombre();
  }
  // Switched off again because the flag is global and would otherwise stay on for the benchmarks
  // that follow.
  ARe::AffichageDesideratasActif = false;
  state.counters["eleves"] = static_cast<double>(LaSession().Eleves.size());
  state.counters["lignes"] = lignes;
  if (lignes == 0) state.SkipWithError("no row");
}
BENCHMARK(BM_SouhaitsDesEleves)->Unit(benchmark::kMillisecond);

// The sheets of the parents of every student (one a parent who is sent the
// letters), with the grid, on pages of 66 lines of 4.5 mm.
void BM_FichesDesParents(benchmark::State& state) {
  LaSession();
  // The generated school sends the letters to nobody: here every parent
  // gets them.
  static const bool convoques = [] {
    namespace RE = WinResponsablesEleve;
    // Runs once per process, however often the library calls this function, and outside the timed
    // loop. It changes the shared base, so the change remains for later benchmarks.
    for (const std::uint32_t e : LaSession().Eleves)
      if (RE::AllerAuxResponsablesDeLEleve(e)) {
        // Both calls act on the current record, which the test above has just moved to; a student
        // for whom it fails is skipped.
        RE::ModifierResponsable1ConvoqueResponsablesEleveCourant(true);
        RE::ModifierResponsable2ConvoqueResponsablesEleveCourant(true);
      }
    return true;
  }();
  (void)convoques;
  ARe::AffichageDesideratasActif = true;
  WinImpDesiderataParentsEleves::TOptions o = WinImpDesiderataParentsEleves::OptionsParDefaut();
  o.SaisieIndisponibilites = true;
  WinImpDesiderataParentsEleves::TMiseEnPageFiche m;
  m.LignesIntroduction = 2;
  // In tenths of a millimetre: 45 is 4.5 mm.
  m.HauteurLigne = 45;
  std::uint32_t lignes = 0;
  std::size_t fiches = 0;
  for (auto _ : state) {
    TLignesImpDesiderataParentsEleves l(66);
    // The result holds one entry a sheet, while the rows of all the sheets go into l.
    fiches = WinImpDesiderataParentsEleves::RemplirFiches(l, LaSession().Eleves, o, m, "ColNomProfesseur").size();
    lignes = l.Nombre();
  }
  ARe::AffichageDesideratasActif = false;
  state.counters["eleves"] = static_cast<double>(LaSession().Eleves.size());
  state.counters["fiches"] = static_cast<double>(fiches);
  state.counters["lignes"] = lignes;
  if (fiches == 0) state.SkipWithError("no sheet");
}
BENCHMARK(BM_FichesDesParents)->Unit(benchmark::kMillisecond);

// The sheets of every teacher of the session, with the grid.
void BM_FichesDesProfesseurs(benchmark::State& state) {
  LaSession();
  ARe::AffichageDesideratasActif = true;
  WinImpDesiderataProfesseur::TOptions o = WinImpDesiderataProfesseur::OptionsParDefaut();
  o.ModeDesiderata = false;
  o.SaisieIndisponibilites = true;
  WinImpDesiderataProfesseur::TMiseEnPageFiche m;
  m.LignesIntroduction = 2;
  m.HauteurLigne = 45;
  std::uint32_t lignes = 0;
  for (auto _ : state) {
    TLignesDesiderata l(66);
    // Uses the teachers chosen in the constructor, so only the building of the rows is timed.
    WinImpDesiderataProfesseur::ConstruireLignes(l, LaSession().Professeurs, o, m, "ColClasseEleve");
    lignes = l.Nombre();
  }
  ARe::AffichageDesideratasActif = false;
  state.counters["professeurs"] = static_cast<double>(LaSession().Professeurs.size());
  state.counters["lignes"] = lignes;
  if (lignes == 0) state.SkipWithError("no row");
}
BENCHMARK(BM_FichesDesProfesseurs)->Unit(benchmark::kMillisecond);

}  // namespace
