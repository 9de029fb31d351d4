// The changes of the selected courses and the precisions on the large
// lycée of the generator (2,500 courses): the weighting of 500 selected
// courses changed and given back (each course split, written, compacted,
// its keys computed), the duration of 200 placed courses shortened and
// given back (unplaced, written, placed again), what goes with every
// teacher link of every course (all nine kinds), the placement test of one
// course at its place, and the precision table of 100 courses.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/ui/LyceeDesListes.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/resources/WinPonderation.h"
#include "store/Xi.h"
#include "ui/courses/WinAffCours.h"
#include "ui/courses/WinAffCoursModification.h"
#include "ui/courses/WinPreci.h"

namespace {

using namespace zem;
namespace M = WinAffCoursModification;

// The lycée over the whole year, every teaching course extracted (as the
// courses a user selects), without confirmations.
bancs::TLyceeDesListes& Lycee() {
  bancs::TLyceeDesListes& l = bancs::LyceeDesListes();
  // The lambda runs once, when the static is initialised on the first call; later calls skip it
  // and return the same lycée, with whatever changes the benchmarks have left in it.
  static const bool prete = [&l] {
    WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
    WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
    WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
    WinParametreUtilisateur::Parametres().Confirmer = false;
    for (const std::uint32_t c : l.Base.Cours) {
      // The two flags below are set in the buffer of the current record, so a course that cannot
      // be reached is passed over; otherwise the previous record would be the one changed.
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

// The first teaching courses that are not children (placed ones when asked).
std::vector<std::uint32_t> Cours(std::size_t n, bool places) {
  std::vector<std::uint32_t> r;
  for (const std::uint32_t c : Lycee().Base.Cours) {
    TCours k{};
    // The filter works on a copy, not on the unit's buffer. A placed course must last at least 2,
    // because BM_DureeDe200CoursPlaces takes 1 off: 2 becomes 1, whereas 1 would become 0.
    if (!WinCours::Unite().CopierArticle(c, &k) || k.StatutCours != WinCours::Enseignement ||
        k.Parente == WinCours::CoursFils || (places && (k.Etat != WinCours::Pose || k.Duree < 2)))
      continue;
    r.push_back(c);
    if (r.size() == n) break;
  }
  // Fewer than n courses come back when the base has fewer that match, which is why the benchmarks
  // report cours.size() and not the number they asked for.
  return r;
}

void BM_PonderationDe500Cours(benchmark::State& state) {
  const std::vector<std::uint32_t> cours = Cours(500, false);
  const std::uint32_t defaut = WinPonderation::NumeroPonderationParDefaut();
  // The weighting is created only when the search finds none, so a second run reuses it. Its
  // number is then read from the current record, so nothing may move the unit in between.
  if (!WinPonderation::AllerALaPonderationDeValeur(150)) WinPonderation::CreerPonderation(150, false);
  const std::uint32_t autre = WinPonderation::Unite().NumeroCourant();
  std::int64_t changes = 0;
  for (auto _ : state) {
    // The list is selected afresh before each of the two changes, so both are asked for the same
    // courses. The second sets the default weighting, from which the next iteration starts.
    WinAffCours::SelectionnerCours(cours);
    changes += M::AppliquerModification(M::TMembre::Ponderation, autre);
    WinAffCours::SelectionnerCours(cours);
    changes += M::AppliquerModification(M::TMembre::Ponderation, defaut);
  }
  state.counters["cours"] = static_cast<double>(cours.size());
  // kAvgIterations divides the total by the iterations: if both calls returned 500, the counter
  // would show 1,000 however long the run.
  state.counters["changes"] = benchmark::Counter(static_cast<double>(changes), benchmark::Counter::kAvgIterations);
  // The selection is emptied so that the benchmarks that follow do not inherit these courses.
  WinAffCours::SelectionnerCours({});
}
BENCHMARK(BM_PonderationDe500Cours)->Unit(benchmark::kMillisecond);

void BM_DureeDe200CoursPlaces(benchmark::State& state) {
  const std::vector<std::uint32_t> cours = Cours(200, true);
  std::vector<std::int32_t> durees;
  // Durations are read before the loop changes them; durees[i] belongs to cours[i].
  for (const std::uint32_t c : cours) durees.push_back(WinCours::DureeCours(c));
  std::int64_t changes = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < cours.size(); ++i) {
      if (!WinCours::AllerAuCours(cours[i])) continue;
      // A course of duration 4 goes to 3, then back to 4, and counts 2 when both changes succeed:
      // at most 400 an iteration for 200 courses.
      changes += M::AppliquerDureeCoursCourant(durees[i] - 1) ? 1 : 0;
      // The course is looked up again because the change applies to the current course, and the
      // first one may have left another current.
      if (WinCours::AllerAuCours(cours[i])) changes += M::AppliquerDureeCoursCourant(durees[i]) ? 1 : 0;
    }
  }
  state.counters["cours"] = static_cast<double>(cours.size());
  state.counters["changes"] = benchmark::Counter(static_cast<double>(changes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DureeDe200CoursPlaces)->Unit(benchmark::kMillisecond);

void BM_RessourcesAssocieesDeChaqueLienProfesseur(benchmark::State& state) {
  // Called only for its effect: the base must be ready before its links are walked.
  Lycee();
  std::vector<std::pair<std::uint32_t, std::uint32_t>> liens;
  WinRelationCoursRessource::Unite().Parcourir(0, [&] {
    const TRelationCoursRessource& l = *WinRelationCoursRessource::Unite().Tampon();
    // The numbers are copied out, since the buffer holds another link as soon as the walk moves
    // on.
    if (l.GenreRessource == WinRelationCoursRessource::Professeur) liens.emplace_back(l.Cours, l.Ressource);
    return false;
  });
  const TypeDomaineHebdomadaire annee = WinDomaine::AnneeComplete;
  std::size_t total = 0;
  for (auto _ : state) {
    TListesRessources r;
    // Both ends of the range of kinds are included, so 1,000 links make 9,000 calls. One r serves
    // them all within an iteration.
    for (const auto& [cours, professeur] : liens)
      for (std::uint8_t k = tiaProfesseurs; k <= tiaLibelle; ++k) {
        WinPreci::RessourcesAssociees(k, cours, professeur, WinRelationCoursRessource::Professeur, annee, r);
        total += r.Ressources[2].size() + r.Matieres.size();
      }
  }
  benchmark::DoNotOptimize(total);
  state.counters["liens"] = static_cast<double>(liens.size());
}
BENCHMARK(BM_RessourcesAssocieesDeChaqueLienProfesseur)->Unit(benchmark::kMillisecond);

void BM_PeutPlacerCours(benchmark::State& state) {
  const std::vector<std::uint32_t> cours = Cours(1, true);
  TCours k{};
  WinCours::Unite().CopierArticle(cours.front(), &k);
  bool libre = false;
  for (auto _ : state) {
    // PeutPlacerCours is given no course number, so the course is made current first; the time of
    // this search is part of the measure.
    WinCours::AllerAuCours(cours.front());
    libre = M::PeutPlacerCours(k.Place, k.Duree, k.Periode, k.DomaineCours);
    benchmark::DoNotOptimize(libre);
  }
}
// Three repetitions are run and only their aggregates, such as the mean and the median, are
// reported.
BENCHMARK(BM_PeutPlacerCours)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_TablePrecisionsDe100Cours(benchmark::State& state) {
  const std::vector<std::uint32_t> cours = Cours(100, false);
  for (auto _ : state) {
    WinPreci::PreparerTablePrecisions(cours);
    benchmark::DoNotOptimize(WinPreci::LignesPrecisions().size());
  }
  // The rows are counted before the table is released.
  state.counters["lignes"] = static_cast<double>(WinPreci::LignesPrecisions().size());
  WinPreci::LibererTablePrecisions();
}
BENCHMARK(BM_TablePrecisionsDe100Cours)->Unit(benchmark::kMillisecond);

}  // namespace
