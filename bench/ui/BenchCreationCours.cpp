// Making courses on the large lycée of the generator: a room added to 300
// selected courses and taken away again, the creation window pre-filled
// from 90 selected classes, ten copies of a course made (and deleted
// outside the timing), and the occupation of a child's resources within a
// parent of eight children.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/ui/LyceeDesListes.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinRelationCours.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinRessource.h"
#include "model/resources/WinSalle.h"
#include "store/Xi.h"
#include "ui/courses/WinCreationCours.h"
#include "ui/courses/WinEdite.h"
#include "ui/courses/WinOccupationCoursFils.h"

namespace {

using namespace zem;
namespace C = WinCours;
namespace RCR = WinRelationCoursRessource;
namespace W = WinCreationCours;

// Gives the shared lycée with the global selection these benchmarks need: period and weeks on the
// full year, confirmations off. The benchmarks below reach the base through here, directly or
// through CoursSimples and SalleLibre, so the settings are in place before they touch a course.
bancs::TLyceeDesListes& Lycee() {
  bancs::TLyceeDesListes& l = bancs::LyceeDesListes();
  // A local static's initialiser runs once, on the first call; later calls return the lycée
  // without setting the globals again. The flag's value is of no use, hence the cast to void.
  static const bool prete = [] {
    WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
    WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
    WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
    WinParametreUtilisateur::Parametres().Confirmer = false;
    return true;
  }();
  (void)prete;
  return l;
}

// Up to n teaching courses that are neither parent nor child, in the order of the base. A course
// whose record cannot be copied is passed over. The result is shorter than n when the base has too
// few.
std::vector<std::uint32_t> CoursSimples(std::size_t n) {
  std::vector<std::uint32_t> r;
  for (const std::uint32_t c : Lycee().Base.Cours) {
    TCours k{};
    if (!C::Unite().CopierArticle(c, &k) || k.StatutCours != C::Enseignement ||
        k.Parente != C::CoursSimple)
      continue;
    r.push_back(c);
    // Tested after the push, so n must be at least 1: with 0 the sizes never match and the whole
    // base is returned.
    if (r.size() == n) break;
  }
  return r;
}

// A room of the lycée's own is busy at many of the placed courses' places:
// a new room, free everywhere. Of one occurrence, it goes only to the
// placed courses that do not meet one already holding it (the others keep
// their place without it); of 100 (the most a room has), to every course,
// each through the chooser's check of its places.
std::uint32_t SalleLibre() {
  // Made once and shared by the runs with 1 and 100 occurrences. A failed creation is kept as 0
  // and not tried again, so callers must test for 0.
  static const std::uint32_t salle = [] {
    Lycee();
    return WinSalle::CreerSalle("BANC-LIBRE") ? WinSalle::Unite().NumeroCourant() : 0u;
  }();
  return salle;
}

void BM_SalleAjouteeA300Cours(benchmark::State& state) {
  const std::vector<std::uint32_t> cours = CoursSimples(300);
  const std::uint32_t salle = SalleLibre();
  // The test for 0 comes first, so no change is tried on a room that was not made. The occurrences
  // are set on every call because the previous run left its own number on the shared room.
  if (salle == 0 || !WinSalle::ModifierNombreDOccurencesSalle(salle, static_cast<std::int32_t>(state.range(0)))) {
    state.SkipWithError("room not made");
    return;
  }
  std::int64_t changes = 0;
  for (auto _ : state) {
    // No edited resource and one chosen room: the room is added. Below, the room as edited
    // resource and an empty choice take it away again, untimed, so that every iteration adds it to
    // courses that do not hold it.
    WinEdite::GenreEdite = RCR::Salle;
    WinEdite::RessourceEditee = 0;
    changes += static_cast<std::int64_t>(WinEdite::AppliquerChoix(cours, {salle}).size());
    state.PauseTiming();
    WinEdite::RessourceEditee = salle;
    WinEdite::AppliquerChoix(cours, {});
    state.ResumeTiming();
  }
  // Counted once the room has been withdrawn: how many of the chosen courses have a place, to read
  // beside the number of changes.
  std::size_t places = 0;
  for (const std::uint32_t c : cours)
    if (C::EstPlace(C::Unite().Valeur(c, &TCours::Etat))) ++places;
  state.counters["cours"] = static_cast<double>(cours.size());
  state.counters["places"] = static_cast<double>(places);
  // The total is divided by the iterations: 3 iterations of 300 changes add up to 900 and are
  // reported as 300.
  state.counters["changes"] =
      benchmark::Counter(static_cast<double>(changes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SalleAjouteeA300Cours)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

// Takes the first 90 classes of the base, or all of them if there are fewer; the counter gives the
// number really used. The reset of the window's selection is part of the time measured.
void BM_OuvertureDepuis90Classes(benchmark::State& state) {
  std::vector<W::TElementSelectionne> classes;
  for (const std::uint32_t c : Lycee().Base.Classes) {
    classes.push_back({c, RCR::Classe, c, RCR::Classe});
    if (classes.size() == 90) break;
  }
  std::int64_t noeuds = 0;
  for (auto _ : state) {
    W::Reinitialiser();
    W::PreRemplir(2, 3, {}, classes);
    noeuds += W::Selection().NombreNoeuds;
  }
  state.counters["classes"] = static_cast<double>(classes.size());
  state.counters["noeuds"] =
      benchmark::Counter(static_cast<double>(noeuds), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OuvertureDepuis90Classes)->Unit(benchmark::kMillisecond);

// Times the validation alone. The selection of one subject, one teacher and one class is built
// again, untimed, before each validation.
void BM_DixExemplaires(benchmark::State& state) {
  Lycee();
  std::int64_t faits = 0;
  for (auto _ : state) {
    state.PauseTiming();
    W::Reinitialiser();
    WinRubri::AjouterNoeud(static_cast<std::int32_t>(Lycee().Base.Matieres.front()), 0, 1,
                           WinRubri::CategorieMatiere, W::Selection());
    WinRubri::AjouterNoeud(static_cast<std::int32_t>(Lycee().Base.Professeurs.front()), 0, 1,
                           WinRubri::CategorieProfesseur, W::Selection());
    WinRubri::AjouterNoeud(static_cast<std::int32_t>(Lycee().Base.Classes.front()), 0, 1,
                           WinRubri::CategorieClasse, W::Selection());
    W::TValidation v;
    v.Exemplaires = 10;
    v.Duree = 2;
    state.ResumeTiming();
    const std::vector<std::uint32_t> cours = W::Valider(v);
    state.PauseTiming();
    faits += static_cast<std::int64_t>(cours.size());
    // Without this deletion the base would grow by up to ten courses per iteration, and later
    // iterations would measure a larger lycée.
    for (const std::uint32_t c : cours) C::SupprimerCours(c, false);
    state.ResumeTiming();
  }
  state.counters["faits"] =
      benchmark::Counter(static_cast<double>(faits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DixExemplaires)->Unit(benchmark::kMillisecond);

// Builds, before the timed loop, an unplaced parent of length 8 and eight children of length 1 at
// places 0 to 7, all linked to that parent and to the same teacher.
void BM_OccupationPereDeHuitFils(benchmark::State& state) {
  Lycee();
  const std::uint32_t prof = Lycee().Base.Professeurs.front();
  C::CreerCours(C::Enseignement, Lycee().Base.Matieres.front(), WinPonderation::NumeroPonderationParDefaut());
  const std::uint32_t pere = C::Unite().NumeroCourant();
  C::Unite().Tampon()->Duree = 8;
  C::Unite().Tampon()->Place = C::PlaceNonPlace();
  C::Unite().Tampon()->Parente = C::CoursPereDeFils;
  // The parent's fields are written through the current record, so they must be saved before the
  // loop below creates a child, which becomes the current course in its turn.
  Xi::Modifier(C::Unite().Handle());
  std::uint32_t dernier = 0;
  for (std::int32_t k = 0; k < 8; ++k) {
    C::CreerCours(C::Enseignement, Lycee().Base.Matieres.front(), WinPonderation::NumeroPonderationParDefaut());
    dernier = C::Unite().NumeroCourant();
    C::Unite().Tampon()->Duree = 1;
    C::Unite().Tampon()->Place = k;
    C::Unite().Tampon()->Periode = WinFrequence::SemaineAB;
    C::Unite().Tampon()->Parente = C::CoursFils;
    Xi::Modifier(C::Unite().Handle());
    WinRelationCours::CreerRelationCours(pere, dernier);
    RCR::CreerRelation(dernier, prof, RCR::Professeur, WinDomaine::AnneeComplete);
  }
  std::int64_t occupees = 0;
  for (auto _ : state) {
    // The calculation receives no course number, only the result to fill, so the last child (place
    // 7) is made current first; this move is timed too.
    C::AllerAuCours(dernier);
    TOccupation o;
    WinOccupationCoursFils::OccupationRessourcesCoursFils(o);
    // Summing the values uses the whole result, and the average per iteration should be the same
    // from run to run for the same fixture.
    for (std::uint32_t v : o.A) occupees += v;
  }
  state.counters["fils"] = 8;
  state.counters["occupees"] =
      benchmark::Counter(static_cast<double>(occupees), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OccupationPereDeHuitFils)->Unit(benchmark::kMicrosecond);

}  // namespace
