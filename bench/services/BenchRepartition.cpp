// The teaching services on the large lycée of the generator (its collège in
// the build for the counts), with courses of two or three teachers added:
// a course's teacher replaced over all its weeks and given back (each
// course in turn, so that the median is over the courses); a preview of
// one complex course (a run of kind 1, then undone); a run of kind 1 over
// every extracted course, undone outside the timing; the check of a
// distributed course against a preview of its copy.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/TailleBanc.h"
#include "model/repartition/ListeModules.h"
#include "model/repartition/WinRepar.h"
#include "model/repartition/WinServiceRepartitionCours.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "framework/noyau/VclDialogue.h"

namespace {

using namespace zem;
namespace L = WinRelationCoursRessource;

struct Lycee {
  generateur::TProgrammeDeBase Programme{ModulesServices()};
  generateur::TBaseGeneree Base;
  // Courses with a teacher link: (course, teacher).
  std::vector<std::pair<std::uint32_t, std::uint32_t>> Enseignes;
  std::vector<std::uint32_t> Complexes;

  Lycee() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), generateur::College()), Base,
                             &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    if (!generateur::CoursAPlusieursProfesseurs(Base, 40))
      throw std::runtime_error("the courses of several teachers were refused");
    WinCours::Unite().Parcourir(0, [&] {
      const std::uint32_t c = WinCours::Unite().NumeroCourant();
      const TCours& r = *WinCours::Unite().Tampon();
      if (r.ModeRepartition != 0) Complexes.push_back(c);
      const std::vector<std::uint32_t> profs = L::RelationsDuCours(c, L::Professeur);
      if (r.StatutCours == WinCours::Enseignement && r.Parente == WinCours::CoursSimple &&
          !profs.empty())
        Enseignes.emplace_back(c, L::RessourceRelation(profs.front()));
      return false;
    });
  }
};

Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

// Another teacher than the course's.
std::uint32_t Autre(const Lycee& l, std::uint32_t professeur) {
  return l.Base.Professeurs.front() == professeur ? l.Base.Professeurs.back()
                                                  : l.Base.Professeurs.front();
}

void BM_RemplacerProfesseurSurToutesSemaines(benchmark::State& state) {
  Lycee& l = LeLycee();
  std::size_t i = 0;
  for (auto _ : state) {
    const auto [cours, prof] = l.Enseignes[i++ % l.Enseignes.size()];
    const std::uint32_t autre = Autre(l, prof);
    for (const auto& [de, vers] : {std::pair{prof, autre}, std::pair{autre, prof}}) {
      if (!WinCours::AllerAuCours(cours)) continue;
      benchmark::DoNotOptimize(WinServiceRepartition::RemplacerRessourceDuCours(
          L::Professeur, de, 1, vers, WinCours::PlaceNonPlace(), WinPeriode::AnneeComplete,
          false));
    }
  }
}
BENCHMARK(BM_RemplacerProfesseurSurToutesSemaines)->Unit(benchmark::kMicrosecond);

void BM_ApercuUnCours(benchmark::State& state) {
  Lycee& l = LeLycee();
  std::size_t i = 0;
  for (auto _ : state) {
    const std::uint32_t c = l.Complexes[i++ % l.Complexes.size()];
    WinRepar::LancerRepartition(1, true, false, {c});
    WinRepar::AnnulerDerniereRepartition();
  }
}
BENCHMARK(BM_ApercuUnCours)->Unit(benchmark::kMillisecond);

void BM_RepartitionDesCoursExtraits(benchmark::State& state) {
  LeLycee();
  for (auto _ : state) {
    WinRepar::LancerRepartition(1, false, false, {});
    state.PauseTiming();
    WinRepar::AnnulerDerniereRepartition();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RepartitionDesCoursExtraits)->Unit(benchmark::kMillisecond);

// What the precisions window asks after a séance changed: a distributed
// course checked against a preview of its copy (precisions, number of
// children, the copy split, compared, then removed). The complex courses
// are split once, kept, before the timing; each iteration takes the next.
void BM_DistributionConformeUnCours(benchmark::State& state) {
  Lycee& l = LeLycee();
  WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
  std::vector<std::uint32_t> peres;
  for (const std::uint32_t c : l.Complexes) {
    if (WinCours::Unite().Valeur(c, &TCours::Parente) == WinCours::CoursSimple) {
      WinRepar::LancerRepartition(1, true, false, {c});
      WinRepar::OublierDerniereRepartition();
    }
    if (WinCours::Unite().Valeur(c, &TCours::Parente) == WinCours::CoursPereDeFils)
      peres.push_back(c);
  }
  if (peres.empty()) {
    state.SkipWithError("no distributed course");
    return;
  }
  std::size_t i = 0;
  std::int64_t conformes = 0;
  for (auto _ : state) {
    WinCours::AllerAuCours(peres[i++ % peres.size()]);
    conformes += WinRepar::DistributionConforme() ? 1 : 0;
  }
  state.counters["cours"] = static_cast<double>(peres.size());
  state.counters["conformes"] =
      benchmark::Counter(static_cast<double>(conformes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DistributionConformeUnCours)->Unit(benchmark::kMillisecond);

}  // namespace
