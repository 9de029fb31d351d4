// The course list and the course sheet on the large lycée of the generator
// (2,500 courses): the list's rows counted and sorted on two keys, every
// course selected and shown on the sheet, the sheet filled for one course
// (what a block's drag asks at each move), the sheet under a held block
// with each resource row's reasons, and an extraction pass by a teacher and
// a subject.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "bench/ui/LyceeDesListes.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinViolation.h"
#include "solver/base/ViolationsDeLaBase.h"
#include "ui/courses/WinAffCours.h"
#include "ui/grids/WinGrillEvaluation.h"
#include "ui/grids/extraction/WinExtra.h"
#include "ui/lists/SourceLignes.h"
#include "ui/resources/courses/WinFicheCours.h"

namespace {

using namespace zem;

// The lycée with the zoom grids shown, so that a selection takes every
// course asked, whether the list shows it or not.
bancs::TLyceeDesListes& LeLycee() {
  bancs::TLyceeDesListes& l = bancs::LyceeDesListes();
  WinAffichage::EtatAffichages.GrilleZoom = true;
  return l;
}

WinFicheCours::TContexteFiche Contexte() {
  WinFicheCours::TContexteFiche x;
  x.GroupeDeTravail = 3;
  x.SemainesAffichees = TypeDomaineHebdomadaire::Intervalle(1, 52);
  x.SemainesCommunes = x.SemainesAffichees;
  return x;
}

void BM_ListeCoursCompteeEtTriee(benchmark::State& state) {
  LeLycee();
  for (auto _ : state) {
    TSourceCours source(11, 13);
    source.Actualiser();
    benchmark::DoNotOptimize(source.Ordre().size());
  }
}
BENCHMARK(BM_ListeCoursCompteeEtTriee)->Unit(benchmark::kMillisecond);

void BM_TousLesCoursSurLaFiche(benchmark::State& state) {
  bancs::TLyceeDesListes& l = LeLycee();
  for (auto _ : state) {
    WinAffCours::SelectionnerCours(l.Base.Cours);
    benchmark::DoNotOptimize(WinFicheCours::RemplirInformations(WinRubri::SelectionCourante(), Contexte()));
  }
  state.counters["cours"] = static_cast<double>(WinRubri::SelectionCourante().Cours.Nombre);
  WinAffCours::SelectionnerCours({});
}
BENCHMARK(BM_TousLesCoursSurLaFiche)->Unit(benchmark::kMillisecond);

void BM_FicheDUnCoursPendantUnGlissement(benchmark::State& state) {
  bancs::TLyceeDesListes& l = LeLycee();
  WinAffCours::SelectionnerCours({l.Base.Cours.front()});
  for (auto _ : state)
    benchmark::DoNotOptimize(WinFicheCours::RemplirInformations(WinRubri::SelectionCourante(), Contexte()));
  WinAffCours::SelectionnerCours({});
}
BENCHMARK(BM_FicheDUnCoursPendantUnGlissement)->Unit(benchmark::kMicrosecond);

// Placed simple courses spread over the lycée, at most n.
std::vector<std::uint32_t> CoursPlacesRepartis(bancs::TLyceeDesListes& l, std::size_t n) {
  std::vector<std::uint32_t> places;
  for (const std::uint32_t c : l.Base.Cours) {
    TCours k{};
    if (WinCours::Unite().CopierArticle(c, &k) && WinCours::EstPlace(k.Etat) && k.Parente == 0)
      places.push_back(c);
  }
  std::vector<std::uint32_t> r;
  for (std::size_t i = 0; i < std::min(n, places.size()); ++i)
    r.push_back(places[i * places.size() / std::min(n, places.size())]);
  return r;
}

// The lycée's first placed simple course (0: none).
std::uint32_t PremierCoursPlace(bancs::TLyceeDesListes& l) {
  const std::vector<std::uint32_t> c = CoursPlacesRepartis(l, 1);
  return c.empty() ? 0 : c.front();
}

// What the sheet works out at each move of a held block: its information
// rows, and for every resource row its marks and why it cannot take the
// block's place, by half of the fortnight; the course evaluated once, as
// the grid evaluates it when the block is taken.
void BM_FicheSousUnBlocTenu(benchmark::State& state) {
  bancs::TLyceeDesListes& l = LeLycee();
  const std::uint32_t cours = PremierCoursPlace(l);
  if (cours == 0 || !WinCours::AllerAuCours(cours)) {
    state.SkipWithError("no placed course");
    return;
  }
  WinAffCours::SelectionnerCours({cours});
  WinCours::AllerAuCours(cours);
  WinGrill::EvaluerCoursCourant(TypeDomaineHebdomadaire::Intervalle(1, 52));
  const TSelectionCours& s = WinRubri::SelectionCourante();
  const std::int64_t places = WinPreference::InfosBaseCourante().PlacesParSemaine;
  WinFicheCours::TContexteFiche x = Contexte();
  x.BlocTenu = true;
  std::int64_t place = 0;
  long lignes = 0;
  for (auto _ : state) {
    place = (place + 7) % std::max<std::int64_t>(places, 1);
    benchmark::DoNotOptimize(WinFicheCours::RemplirInformations(s, x));
    for (const TNoeudSelection* n = s.Noeuds.get(); n; n = n->Suivant.get()) {
      if (n->Categorie == WinRubri::CategorieMatiere || n->Numero <= 0) continue;
      const auto numero = static_cast<std::uint32_t>(n->Numero);
      const std::uint8_t genre = WinRubri::GenreDeCategorie(n->Categorie);
      benchmark::DoNotOptimize(WinFicheCours::MarquesRessource(s, n->Categorie, numero));
      benchmark::DoNotOptimize(WinFicheCours::BadgeBlocTenu(true, 2, true, [&](std::uint8_t semaine) {
        return WinGrill::RaisonsALaPlace(cours, genre, numero, place, semaine);
      }));
      ++lignes;
    }
  }
  state.counters["rows"] = benchmark::Counter(static_cast<double>(lignes),
                                              benchmark::Counter::kAvgIterations);
  WinGrill::OublierEvaluation();
  WinAffCours::SelectionnerCours({});
}
BENCHMARK(BM_FicheSousUnBlocTenu)->Unit(benchmark::kMicrosecond);

// What the grid works out when a block is taken (each drag starts with
// it): the course evaluated, its relaxed reasons apart, block after block
// of courses spread over the lycée, the base unchanged in between; on the
// base as generated (0), then keeping its violations, found again from the
// placed courses (1), when the evaluation reads them too.
void BM_EvaluationDuBlocTenu(benchmark::State& state) {
  bancs::TLyceeDesListes& l = LeLycee();
  if (state.range(0) != 0 && !ViolationsDeLaBase::BaseAvecViolations()) {
    WinViolation::CreerViolationParDefaut();
    if (!ViolationsDeLaBase::Reconstruire()) {
      state.SkipWithError("violations not found again");
      return;
    }
  }
  const std::vector<std::uint32_t> cours = CoursPlacesRepartis(l, 20);
  if (cours.empty()) {
    state.SkipWithError("no placed course");
    return;
  }
  std::size_t i = 0;
  for (auto _ : state) {
    WinCours::AllerAuCours(cours[i]);
    WinGrill::EvaluerCoursCourant(TypeDomaineHebdomadaire::Intervalle(1, 52));
    i = (i + 1) % cours.size();
  }
  WinGrill::OublierEvaluation();
}
BENCHMARK(BM_EvaluationDuBlocTenu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ExtractionParProfesseurEtMatiere(benchmark::State& state) {
  bancs::TLyceeDesListes& l = LeLycee();
  WinExtra::TCriteresCours& k = WinExtra::CriteresCours;
  k = {};
  // The subject and the teacher as the dialog puts them: nodes of the
  // extraction's selection.
  TSelectionCours& s = WinExtra::SelectionExtraction();
  WinRubri::ReinitialiserSelection(s);
  WinRubri::AjouterNoeud(static_cast<std::int32_t>(l.Base.Matieres.front()), 0, 1,
                         WinRubri::CategorieMatiere, s);
  WinRubri::AjouterNoeud(static_cast<std::int32_t>(l.Base.Professeurs.front()), 0, 1,
                         WinRubri::CategorieProfesseur, s);
  WinExtra::ModeExtraction = 0;
  for (auto _ : state) WinExtra::ExtraireCoursSelonCriteres();
  WinRubri::ReinitialiserSelection(s);
  k = {};
}
BENCHMARK(BM_ExtractionParProfesseurEtMatiere)->Unit(benchmark::kMillisecond);

}  // namespace
