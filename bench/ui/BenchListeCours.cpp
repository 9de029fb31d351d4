// The course list on the large lycée of the generator (2,500 courses), its
// courses extracted over the whole year: a screen of the list (40 rows, its
// 25 columns) painted, and scrolled a page then painted (a 60 Hz frame is
// 16.7 ms); every course selected; the selection made of every course; the
// processing's own cost per course (an action that does nothing); 500
// placed courses unplaced (given back between rounds from a snapshot); and
// the detail of a course's export opened and closed (snapshot and restore).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "bench/support/TailleBanc.h"
#include "bench/ui/LyceeDesListes.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "ui/controls/vclliste.h"
#include "ui/courses/FicListeCours.h"
#include "ui/courses/WinAffCours.h"
#include "ui/courses/WinDetailExport.h"
#include "ui/courses/WinEtatCours.h"
#include "ui/courses/WinTraiterCours.h"
#include "ui/lists/WinColon.h"
#include "ui/skin/XeSkinListe.h"

namespace {

using namespace zem;

// The lycée over the whole year, every teaching course extracted, without
// confirmations.
bancs::TLyceeDesListes& LyceeDeLaListe() {
  // The preparation runs once per process, on the first call, through the initialiser of a static
  // local; later calls only return the same lycée. What one benchmark changes is therefore seen by
  // the next, which is why they clear their selection and restore the base.
  bancs::TLyceeDesListes& l = bancs::LyceeDesListes();
  static const bool prete = [&l] {
    WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
    WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
    WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
    WinParametreUtilisateur::Parametres().Confirmer = false;
    for (const std::uint32_t c : l.Base.Cours) {
      // AllerAuCours makes the course the current record, whose buffer is then edited in place and
      // written back by Xi::Modifier. A course that cannot be reached is skipped before the buffer
      // is touched.
      if (!WinCours::AllerAuCours(c)) continue;
      WinCours::Unite().Tampon()->EstExtrait = true;
      WinCours::Unite().Tampon()->DansDomaine = true;
      Xi::Modifier(WinCours::Unite().Handle());
    }
    return true;
  }();
  (void)prete;
  return l;
}

// Returns at most n teaching courses that are not CoursFils, and with places only those in state
// Pose. Fewer come back when the base runs out, so a limit of 100,000 over 2,500 courses means all
// that qualify.
std::vector<std::uint32_t> CoursDeLaListe(std::size_t n, bool places) {
  std::vector<std::uint32_t> r;
  for (const std::uint32_t c : LyceeDeLaListe().Base.Cours) {
    TCours k{};
    if (!WinCours::Unite().CopierArticle(c, &k) || k.StatutCours != WinCours::Enseignement ||
        k.Parente == WinCours::CoursFils || (places && k.Etat != WinCours::Pose))
      continue;
    r.push_back(c);
    if (r.size() == n) break;
  }
  // The sort comes after the cut: the courses kept are the first n met in the base's order, not
  // the n smallest numbers.
  std::sort(r.begin(), r.end());
  return r;
}

// The list window hosted as the courses' list, 40 rows high.
struct FenetreDeLaListe {
  TCompositionAffichage Composition;
  std::shared_ptr<TFicheListeCours> Fenetre;
  // The window is registered in the composition and in list slot 7 before Afficher, and the
  // columns are shown before the layout is computed. The composition is passed on by address, so
  // this object must stay where it was built for as long as it is current.
  FenetreDeLaListe() {
    LyceeDeLaListe();
    WinAffichage::GroupeDeTravailCourant = 3;
    // Every column of the catalogue may be shown: the lycée has one site,
    // one calendar and no break, which would keep three of them out.
    for (const char* nom : WinColon::Catalogue(WinColon::TTypeListe::Cours))
      WinColon::DefinirOptionColonne(WinColon::GenreCours, nom, true, 1);
    Fenetre = std::make_shared<TFicheListeCours>();
    Composition.GenreListe = 7;
    Composition.Liste = Fenetre;
    Fenetre->SetComposition(&Composition);
    WinAffichage::InfosListe(7).Liste = Fenetre;
    WinAffichage::DefinirCompositionCourante(&Composition);
    Fenetre->Afficher(nullptr, 0);
    // Every column the list declares shown.
    for (int n = 1; n <= Fenetre->ListeCours->NombreColonnes(); ++n)
      Fenetre->ListeCours->AfficherColonneParNom(Fenetre->ListeCours->NomColonne(n), true);
    TZemCustomList& g = Grille();
    // Height for 41 rows plus 60 pixels: with rows of 20 pixels, 41 * 20 + 60 = 880.
    const int hauteur = g.DefaultRowHeight() * 41 + 60;
    Fenetre->resize(1700, hauteur);
    TypeTailleAffichage taille = WinAffichage::ChoisirTailleAffichage(1700, hauteur);
    TRectAffichage rect{0, 0, 1700, hauteur};
    Fenetre->Redimensionner(taille, rect);
    Fenetre->show();
    // Lets Qt deliver the pending show and resize events now, so that they do not fall into the
    // first measured paint.
    QApplication::processEvents();
  }
  // The current composition points into this object, so it is withdrawn before the members are
  // destroyed; slot 7 goes back to its default list.
  ~FenetreDeLaListe() {
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinAffichage::InfosListe(7).Liste = WinAffichage::InfosListe(7).ListeParDefaut;
  }
  // Finds the grid by type among the children of ListeCours, so the window must already have built
  // it.
  TZemCustomList& Grille() { return *Fenetre->ListeCours->findChild<TZemCustomList*>(); }
};

// Argument 0 repaints the same screen each round; argument 1 moves down 40 rows before each paint.
void BM_EcranDeLaListeDesCours(benchmark::State& state) {
  bancs::Application();
  FenetreDeLaListe f;
  TZemCustomList& g = f.Grille();
  QImage image(g.viewport()->size(), QImage::Format_RGB32);
  const int lignes = g.RowCount();
  const bool defiler = state.range(0) != 0;
  int haut = g.FixedRows();
  for (auto _ : state) {
    if (defiler) {
      // Goes back to the top before the last 40 rows, so that a full screen is painted each time.
      // With 2,500 rows and one fixed row, the top runs 1, 41, ... 2441; the next would be 2481,
      // past 2460, and becomes 1.
      haut = haut + 40 >= lignes - 40 ? g.FixedRows() : haut + 40;
      g.SetTopRow(haut);
    }
    g.viewport()->render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
  state.counters["lignes"] = static_cast<double>(lignes);
  state.counters["colonnes"] = static_cast<double>(f.Fenetre->ListeCours->GetColCount());
  // Checked after the timing: a list that is too short or lacks columns would paint faster, so the
  // run is reported as an error rather than as a good figure.
  if (lignes < 2000 || f.Fenetre->ListeCours->GetColCount() < 25) {
    const std::string erreur = "the list shows " + std::to_string(lignes) + " rows and " +
                               std::to_string(f.Fenetre->ListeCours->GetColCount()) + " columns";
    state.SkipWithError(erreur.c_str());
  }
}
BENCHMARK(BM_EcranDeLaListeDesCours)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ToutSelectionnerLesCours(benchmark::State& state) {
  LyceeDeLaListe();
  for (auto _ : state) WinAffCours::ToutSelectionner();
  const std::size_t n = WinAffCours::CopierSelectionCours().size();
  state.counters["selectionnes"] = static_cast<double>(n);
  // The expected number is counted from the courses' records, independently of the selection, and
  // outside the measured loop.
  if (n != CoursDeLaListe(100000, false).size()) state.SkipWithError("not every course is selected");
  WinAffCours::SelectionnerCours({});
}
BENCHMARK(BM_ToutSelectionnerLesCours)->Unit(benchmark::kMillisecond);

void BM_SelectionnerTousLesCours(benchmark::State& state) {
  const std::vector<std::uint32_t> cours = CoursDeLaListe(100000, false);
  for (auto _ : state) WinAffCours::SelectionnerCours(cours);
  state.counters["cours"] = static_cast<double>(cours.size());
  WinAffCours::SelectionnerCours({});
}
BENCHMARK(BM_SelectionnerTousLesCours)->Unit(benchmark::kMillisecond);

// The processing of every course with an action that does nothing: its own
// cost, per course.
void BM_TraitementParCours(benchmark::State& state) {
  const std::vector<std::uint32_t> cours = CoursDeLaListe(100000, false);
  WinTraiterCours::TTraitement t;
  t.Cours = cours;
  t.AvecJauge = false;
  t.ActualiserGrilles = false;
  t.Semaines = WinDomaine::AnneeComplete;
  // Returning true without touching the course leaves only the cost of the processing around the
  // action.
  t.Action = [] { return true; };
  for (auto _ : state) WinTraiterCours::TraiterCours(t);
  // The rate multiplies the courses by the iterations and divides by the time, and kInvert turns
  // it into seconds per course. For 2,000 courses over 10 rounds in 0.1 s: 200,000 courses per
  // second, shown as 5 microseconds each.
  state.counters["par_cours"] = benchmark::Counter(static_cast<double>(cours.size()),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
  WinAffCours::SelectionnerCours({});
}
BENCHMARK(BM_TraitementParCours)->Unit(benchmark::kMillisecond);

void BM_Depositionner500CoursPlaces(benchmark::State& state) {
  const std::vector<std::uint32_t> cours = CoursDeLaListe(Banc::Taille<std::size_t>(500, 50), true);
  TNetBase* base = NetBase::Courante();
  // One snapshot, taken before the first round, serves every restore; it is dropped only after the
  // loop.
  base->PrendreInstantane();
  std::int64_t deposes = 0;
  for (auto _ : state) {
    WinAffCours::SelectionnerCours(cours);
    WinEtatCours::DepositionnerCours(true, false);
    state.PauseTiming();
    // Counted before the restore, which gives the courses their places back. Both steps are kept
    // out of the timing, while the selection above is part of it.
    for (const std::uint32_t c : cours) deposes += WinCours::Unite().Valeur(c, &TCours::Etat) == WinCours::NonPlace;
    base->RestaurerInstantane(true);
    state.ResumeTiming();
  }
  base->AbandonnerInstantane();
  state.counters["cours"] = static_cast<double>(cours.size());
  state.counters["deposes"] = benchmark::Counter(static_cast<double>(deposes), benchmark::Counter::kAvgIterations);
  // Each round must unplace every course: 500 courses over 3 rounds make 1,500. Without the
  // restore, later rounds would start from courses already unplaced.
  if (deposes != static_cast<std::int64_t>(cours.size()) * state.iterations())
    state.SkipWithError("some placed course was not unplaced");
  WinAffCours::SelectionnerCours({});
}
// The fixed count keeps the library from choosing its own, which would be based on measured time
// and ignore the paused restores.
BENCHMARK(BM_Depositionner500CoursPlaces)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DetailExportOuvertEtFerme(benchmark::State& state) {
  // One placed course is enough, but there must be one, since front() is called on the result.
  const std::vector<std::uint32_t> cours = CoursDeLaListe(1, true);
  std::int64_t lignes = 0;
  for (auto _ : state) {
    // Declared inside the loop so that its destruction, the closing, is measured with the opening;
    // the rows are counted while it is still open.
    WinDetailExport::TDetailExport detail;
    detail.AnalyserCours(cours.front());
    lignes += static_cast<std::int64_t>(detail.CoursAffiches().size());
  }
  state.counters["lignes"] = benchmark::Counter(static_cast<double>(lignes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DetailExportOuvertEtFerme)->Unit(benchmark::kMillisecond);

}  // namespace
