// One course evaluated through the rules of the course constraint set: a
// grid of 5 days of 10 places, 4 evaluated weeks, a class of two parts, 6
// teachers, 12 rooms (one of 2 occurrences, two inside a room group of 4),
// 60 placed courses around them, unavailabilities and wishes of the course
// and of its resources, breaks, a closed afternoon and the fortnight spread
// of a subject (the course, of either half of the fortnight, can go in about
// a tenth of its places and weeks). Reported: the time of one evaluation of
// the course (every level over its 4 resources, their cousins and the
// enclosing room group), the heap allocations of each (expected: none) and
// the places left possible; the same with the counting rules of the
// resources switched on (half-board, hour maxima, free half-days, sites,
// pedagogical weights, the class's subject pairs). Then the same
// evaluation followed by the evaluation of the days of the course's teacher
// and class at every place left possible: the time of each, the share of
// the resources' days in the whole, their allocations (expected: none) and
// the days without the course computed (one per resource, day and week, by
// the one-entry cache).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <utility>

#include "bench/support/CompteAllocations.h"
#include "solver/control/WinDiagnostic.h"
#include "solver/modele/ModelePlacement.h"
#include "solver/placement/WinEvaluationRessource.h"
#include "solver/placement/WinParametresEvaluation.h"
#include "solver/placement/WinValeursPlaces.h"
#include "solver/placement/constraints/WinDefContraintesCours.h"

namespace {

using namespace zem;

TSemaines Semaines(std::initializer_list<int> l) {
  TSemaines s = 0;
  for (int w : l) s |= Hebdo::Seule(w);
  return s;
}

struct TEcole {
  TModelePlacement Modele;
  TIndexSemaines Index{Semaines({1, 2, 27, 28})};
  TReserveVI Reserve;
  std::unique_ptr<TValeursPlaces> Valeurs;
  std::unique_ptr<TJeuDeContraintesCours> Jeu;
  std::unique_ptr<TDiagnostics> Diagnostics;
  std::uint32_t Cours = 0;

  // With the counting rules of the resources switched on besides: half-
  // board with two lunch services, the teacher's and the class's hour
  // maxima, the teacher's guaranteed free half-days and worked half-days,
  // two sites, the class's pedagogical weights, and subject pairs of the
  // class: the course's subject not in a half-day with one, not within an
  // hour before another, and at most a day's places with a third.
  explicit TEcole(bool reglesDeComptage = false) {
    TModelePlacement& m = Modele;
    m.Geometrie = TGeometrie::De(5, 10, 10);
    TSemaines a = 0;
    for (int w = 1; w <= 52; w += 2) a |= Hebdo::Seule(w);
    m.SemainesFrequences = {Hebdo::Annee, a, Hebdo::Annee & ~a};
    m.Parametres.RecreationActive = {true, true};
    m.Parametres.PositionRecreation = {2, 7};
    m.Parametres.DebutDemiPension = 4;
    m.Parametres.FinDemiPension = 6;
    m.Parametres.ApresMidisNonTravailles[2] = true;
    m.Parametres.OptionsPlacement = 1;
    m.DefinirPartie(1, 1);
    m.DefinirPartie(2, 1);
    m.DefinirSalle(1, 3);
    m.DefinirSalle(2, 3);
    m.DefinirOccurrences(GenreSalle, 3, 4);
    m.DefinirOccurrences(GenreSalle, 2, 2);
    Cours = m.AjouterCours({.Duree = 2,
                            .Periode = SemaineQ,
                            .IdentifiantCours = 9,
                            .AvecInterClasse = true,
                            .Matiere = 4});
    m.AjouterLien(Cours, GenreProfesseur, 1, Hebdo::Annee);
    m.AjouterLien(Cours, GenreClasse, 1, Hebdo::Annee);
    m.AjouterLien(Cours, GenreSalle, 1, Hebdo::Annee);
    m.AjouterLien(Cours, GenreSalle, 2, Hebdo::Annee);
    // 60 placed courses over the teachers, the class, its parts and the rooms.
    for (int i = 0; i < 60; ++i) {
      const std::int32_t jour = i % 5;
      const std::int32_t position = (i / 5) % 9;
      const std::uint32_t c = m.AjouterCours({.Duree = 1 + i % 2,
                                              .Periode = i % 7 == 0 ? SemaineA : SemaineAB,
                                              .Place = jour * 10 + position,
                                              .Etat = i % 11 == 0 ? Impose : Pose,
                                              .DomaineCours = i % 7 == 0 ? a : Hebdo::Annee,
                                              .IdentifiantCours = i % 13 == 0 ? 9u : 0u,
                                              .Matiere = static_cast<std::uint32_t>(i % 5)});
      m.AjouterLien(c, GenreProfesseur, static_cast<std::uint32_t>(1 + i % 6), Hebdo::Annee);
      if (i % 6 == 1) m.AjouterLien(c, GenreClasse, 1, Hebdo::Annee);
      if (i % 6 == 2)
        m.AjouterLien(c, GenrePartieDeClasse, static_cast<std::uint32_t>(1 + i % 4), Hebdo::Annee);
      m.AjouterLien(c, GenreSalle, static_cast<std::uint32_t>(1 + i % 12), Hebdo::Annee);
    }
    m.AjouterDisponibilite({ArticleCours, Cours, IndisponibiliteDure, 0, 1, Hebdo::Annee});
    m.AjouterDisponibilite({ArticleCours, Cours, Voeu, 12, 15, Hebdo::Annee});
    m.AjouterDisponibilite({ArticleProfesseur, 1, IndisponibiliteSouple, 40, 45, Hebdo::Annee});
    m.AjouterDisponibilite({ArticleProfesseur, 1, Voeu, 30, 33, Hebdo::Annee});
    m.AjouterDisponibilite({ArticleClasse, 1, IndisponibiliteDure, 8, 9, a});
    m.AjouterDisponibilite({ArticleSalle, 3, IndisponibiliteDure, 48, 49, Hebdo::Annee});
    if (reglesDeComptage) {
      TParametresRegles& p = m.Parametres;
      p.DemiPension = true;
      p.JoursConcernesParDemiPension = {true, true, true, true, true};
      p.ServicesDemiPension[0] = {.DebutService = 4, .FinService = 5, .ServiceActif = true};
      p.ServicesDemiPension[1] = {.DebutService = 5, .FinService = 6, .ServiceActif = true};
      p.EquilibrerServices = true;
      p.ModeChangementSite = 2;
      p.Pauses[0] = {true, 2};
      p.Pauses[1] = {true, 7};
      p.MaxChangementsProfesseurs = 1;
      p.MaxChangementsClasses = 1;
      m.Trajets = {{1, 2, 60}, {2, 1, 60}};
      p.LimitePoidsJournee = 6;
      m.DefinirLimitesHoraires(GenreProfesseur, 1, {.MaxHeuresParJour = 6, .MaxHeuresMatin = 4});
      m.DefinirLimitesHoraires(GenreClasse, 1, {.MaxHeuresParJour = 7, .MaxHeuresApresMidi = 4});
      m.DefinirLimitesProfesseur(1, {.DemiJoursLibresGarantis = 2, .MaxMatinsTravailles = 4});
      for (std::uint32_t c = 2; c <= m.NombreCours(); ++c)
        m.SiteCours[c] = c % 3 == 0 ? 2u : 1u;
      m.SiteCours[Cours] = 1;
      for (auto [m1, m2] : {std::pair{4u, 1u}, std::pair{1u, 4u}})
        m.AjouterContrainteMatiere({.Classe = 1,
                                    .Matiere1 = m1,
                                    .Matiere2 = m2,
                                    .Incompatibilite = MatieresMemeDemiJournee});
      m.AjouterContrainteMatiere({.Classe = 1,
                                  .Matiere1 = 4,
                                  .Matiere2 = 2,
                                  .Incompatibilite = MatieresSuccessionInterdite});
      for (auto [m1, m2] : {std::pair{4u, 3u}, std::pair{3u, 4u}})
        m.AjouterContrainteMatiere({.Classe = 1,
                                    .Matiere1 = m1,
                                    .Matiere2 = m2,
                                    .Incompatibilite = MatieresMaxJournee,
                                    .MaxHeures = 4});
    }
    m.Indexer();
    Valeurs = std::make_unique<TValeursPlaces>(m.Geometrie, Index, Reserve);
    Jeu = WinDefContraintesCours::CreerJeuDeContraintesCours(m.Geometrie, m, Index);
    Diagnostics = std::make_unique<TDiagnostics>(m.Geometrie.PlacesParSemaine, Hebdo::Annee, &m);
  }
  void Evaluer(int mode, TCustomDiagnostics* diagnostics) {
    Jeu->EvaluerCours(Cours, Index.Semaines(), mode, *Valeurs, 0, diagnostics);
  }
};

void Evaluer(benchmark::State& state, int mode, bool avecDiagnostics,
             bool reglesDeComptage = false) {
  TEcole ecole(reglesDeComptage);
  TCustomDiagnostics* diagnostics = avecDiagnostics ? ecole.Diagnostics.get() : nullptr;
  // The pools, lists and diagnostics' entries grow once.
  ecole.Evaluer(mode, diagnostics);
  ecole.Evaluer(mode, diagnostics);
  const long avant = Banc::Allocations();
  for (auto _ : state) {
    ecole.Evaluer(mode, diagnostics);
    benchmark::DoNotOptimize(ecole.Valeurs->Valeur(1, 20));
  }
  const long allocations = Banc::Allocations() - avant;
  state.counters["allocations/iteration"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  if (allocations != 0) state.SkipWithError("the evaluation allocates");
  // The course can go in some places of some weeks, not everywhere.
  int possibles = 0;
  int total = 0;
  ecole.Index.PourChaque(ecole.Index.Semaines(), [&](int w, int) {
    for (int p = 0; p < ecole.Valeurs->NombrePlaces(); ++p, ++total)
      if (ecole.Valeurs->EstSemainePossible(w, p)) ++possibles;
  });
  state.counters["places_possibles"] = possibles;
  if (possibles == 0 || possibles == total)
    state.SkipWithError("the rules marked nothing, or everything");
}

void BM_EvaluerCours(benchmark::State& state) { Evaluer(state, ModeNormal, false); }
BENCHMARK(BM_EvaluerCours);

void BM_EvaluerCoursAvecDeplacements(benchmark::State& state) {
  Evaluer(state, ModeDeplacement, false);
}
BENCHMARK(BM_EvaluerCoursAvecDeplacements);

void BM_EvaluerCoursAvecDiagnostics(benchmark::State& state) { Evaluer(state, ModeNormal, true); }
BENCHMARK(BM_EvaluerCoursAvecDiagnostics);

void BM_EvaluerCoursReglesDeComptage(benchmark::State& state) {
  Evaluer(state, ModeNormal, false, true);
}
BENCHMARK(BM_EvaluerCoursReglesDeComptage);

void BM_EvaluerCoursEtRessources(benchmark::State& state) {
  using Horloge = std::chrono::steady_clock;
  TEcole ecole;
  TParametresEvaluation parametres;
  parametres.MinimumParRessource = -100000;
  parametres.MaximumParRessource = 100000;
  TEvaluationRessource ressources(ecole.Modele, parametres, ecole.Index.Semaines());
  auto evaluer = [&](Horloge::duration& regles, Horloge::duration& jours) {
    const auto t0 = Horloge::now();
    ecole.Evaluer(ModeNormal, nullptr);
    const auto t1 = Horloge::now();
    ressources.EvaluerRessourcesDuCours(ecole.Cours, ecole.Index.Semaines(), *ecole.Valeurs);
    regles += t1 - t0;
    jours += Horloge::now() - t1;
  };
  Horloge::duration regles{};
  Horloge::duration jours{};
  evaluer(regles, jours);
  evaluer(regles, jours);
  regles = jours = {};
  const std::uint64_t calculs = ressources.CalculsSansCours();
  const long avant = Banc::Allocations();
  for (auto _ : state) {
    evaluer(regles, jours);
    benchmark::DoNotOptimize(ecole.Valeurs->Valeur(1, 20));
  }
  const long allocations = Banc::Allocations() - avant;
  state.counters["allocations/iteration"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  if (allocations != 0) state.SkipWithError("the evaluation of the resources allocates");
  const auto ns = [](Horloge::duration d) {
    return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count());
  };
  state.counters["regles_ns"] = benchmark::Counter(ns(regles), benchmark::Counter::kAvgIterations);
  state.counters["ressources_ns"] =
      benchmark::Counter(ns(jours), benchmark::Counter::kAvgIterations);
  state.counters["part_ressources"] = ns(jours) / (ns(regles) + ns(jours));
  // The teacher and the class: one day without the course per resource,
  // day and week evaluated.
  const auto jourSansCours = static_cast<double>(ressources.CalculsSansCours() - calculs);
  state.counters["jours_sans_cours/iteration"] =
      benchmark::Counter(jourSansCours, benchmark::Counter::kAvgIterations);
  if (jourSansCours > static_cast<double>(state.iterations()) * 2 * 5 * ecole.Index.Nombre())
    state.SkipWithError("the day without the course is computed more than once");
}
BENCHMARK(BM_EvaluerCoursEtRessources);

}  // namespace
