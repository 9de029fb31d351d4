// The course list and the course sheet on the large lycée of the generator
// (2,500 courses): the list's rows counted and sorted on two keys, every
// course selected and shown on the sheet, the sheet filled for one course
// (what a block's drag asks at each move), and an extraction pass by a
// teacher and a subject.

#include <benchmark/benchmark.h>

#include <vector>

#include "app/noyau/WinAffichage.h"
#include "bench/ui/LyceeDesListes.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRubri.h"
#include "ui/courses/WinAffCours.h"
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

void BM_ExtractionParProfesseurEtMatiere(benchmark::State& state) {
  bancs::TLyceeDesListes& l = LeLycee();
  WinExtra::TCriteresCours& k = WinExtra::CriteresCours;
  k = {};
  k.Matieres = {l.Base.Matieres.front()};
  k.Ressources = {{TGenreRessource::Professeur, l.Base.Professeurs.front()}};
  WinExtra::ModeExtraction = 0;
  for (auto _ : state) WinExtra::ExtraireCoursSelonCriteres();
  k = {};
}
BENCHMARK(BM_ExtractionParProfesseurEtMatiere)->Unit(benchmark::kMillisecond);

}  // namespace
