// A parents' evening made from the timetable on the large lycée of the
// generator (its collège in the build for the counts): every class added to
// a session of three hours, which makes each student's meetings with his
// teachers; one class added to it again after its removal; the session moved
// 30 minutes later (every placed meeting moved and checked); the session
// deleted; the pauses' display worked out for the session.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/TailleBanc.h"
#include "features/meetings/WinAffSessionRencontre.h"
#include "model/meetings/WinCalculRencontres.h"
#include "model/meetings/WinDisponibiliteRencontre.h"
#include "features/meetings/WinGenerationRencontre.h"
#include "model/meetings/WinRelationClasseSessionRencontre.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/DateHeure.h"
#include "model/courses/WinPeriode.h"
#include "model/resources/WinClasse.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;
namespace RRE = WinRencontre;
namespace RSR = WinSessionRencontre;
namespace RCS = WinRelationClasseSessionRencontre;
namespace Gen = WinGenerationRencontre;

// The placing calculation wants an observer. This one drops the progress and never asks for a
// stop, so the placing is not cut short from here.
struct IgnorerProgression : IObservateurCalculRencontres {
  void Progression(int) override {}
  bool Interrompu() override { return false; }
};

// One generated base shared by the benchmarks below. Each of them deletes the session it creates,
// so that the next does not start with leftover meetings.
struct Lycee {
  generateur::TProgrammeDeBase Programme;
  generateur::TBaseGeneree Base;
  std::vector<std::uint32_t> Classes;

  Lycee() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), generateur::College()), Base,
                            &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    // Returning false lets the walk go on to the next class; the default class is left out, so no
    // meetings are requested for it.
    WinClasse::Unite().Parcourir(0, [&] {
      if (!WinClasse::EstClasseParDefaut()) Classes.push_back(WinClasse::Unite().NumeroCourant());
      return false;
    });
  }

  // Times are in minutes: 17 * 60 = 1020 is 17:00, and a length of 180 ends the session at 20:00.
  // The number returned is that of the row just created, which is current at that point.
  std::uint32_t NouvelleSession(const char* nom) {
    if (!RSR::CreerSessionRencontre(nom, 17 * 60, 180, EncodeDate(2025, 11, 20), 5,
                                    WinPeriode::NumeroPeriodeAnneeComplete()))
      throw std::runtime_error("no session");
    return RSR::Unite().NumeroCourant();
  }

  void ToutesLesClasses(std::uint32_t session) {
    for (const std::uint32_t c : Classes) {
      // The class is linked to the session before its meetings are made; BM_AjouterUneClasse keeps
      // the same order.
      RCS::CreerRelationClasseSessionRencontre(c, session);
      Gen::GenererRencontresDeLaClasse(c, session);
    }
  }
};

// The base is generated at the first call, by whichever benchmark runs first, and before its timed
// loop. Later calls return the same object.
Lycee& LeLycee() {
  static Lycee l;
  return l;
}

// Only the linking of the classes and the making of their meetings are timed; creating, counting
// and deleting the session happen while the timer is paused.
void BM_GenererLaSession(benchmark::State& state) {
  Lycee& l = LeLycee();
  std::uint32_t n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::uint32_t session = l.NouvelleSession("Générée");
    state.ResumeTiming();
    l.ToutesLesClasses(session);
    state.PauseTiming();
    // Has to come before the deletion, as the count is asked of the session itself.
    n = RRE::NombreDeRencontresDeLaSession(session);
    RSR::SupprimerSessionRencontre(session, false);
    // The library stops the timer itself when the loop ends, so it must be running again by then.
    state.ResumeTiming();
  }
  state.counters["classes"] = static_cast<double>(l.Classes.size());
  state.counters["rencontres"] = n;
  if (n == 0) state.SkipWithError("no meeting made");
}
BENCHMARK(BM_GenererLaSession)->Unit(benchmark::kMillisecond)->Iterations(1);

// One class added to a session that holds all the others.
void BM_AjouterUneClasse(benchmark::State& state) {
  Lycee& l = LeLycee();
  const std::uint32_t session = l.NouvelleSession("Une classe");
  l.ToutesLesClasses(session);
  const std::uint32_t classe = l.Classes.front();
  for (auto _ : state) {
    state.PauseTiming();
    // The deletion on the next line acts on the current link, so the unit must first be moved to
    // the one joining this class and session.
    RCS::AllerALaRelationClasseSessionRencontre(classe, session);
    RCS::SupprimerRelationClasseSessionRencontreCourante(false);
    // The class's meetings are taken out as well and its link put back, untimed. The timed update
    // therefore finds a linked class whose meetings are to be made, and leaves the session full
    // again for the next of the three passes.
    Gen::RetirerRencontresDeLaClasse(classe, session);
    RCS::CreerRelationClasseSessionRencontre(classe, session);
    state.ResumeTiming();
    Gen::MettreAJourRencontresDeLaClasseDansLaSession(classe, session);
  }
  RSR::SupprimerSessionRencontre(session, false);
}
BENCHMARK(BM_AjouterUneClasse)->Unit(benchmark::kMillisecond)->Iterations(3);

// The session placed, then moved 30 minutes later, then deleted.
void BM_DeplacerPuisSupprimerLaSession(benchmark::State& state) {
  Lycee& l = LeLycee();
  double deplacement = 0, suppression = 0;
  std::uint32_t placees = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::uint32_t session = l.NouvelleSession("Déplacée");
    l.ToutesLesClasses(session);
    // The meetings must already exist here: the walk marks the teacher's wish on each one before
    // the placing starts.
    RRE::ParcourirRencontresDeLaSession(session, [] {
      RRE::ModifierVoeuProfesseurRencontreCourante(Souhaitee);
      return false;
    });
    RRE::ExtraireRencontres();
    // The calculator has to be created before CalculateurRencontres() is used below.
    WinCalculRencontres::CreerCalculateur();
    IgnorerProgression o;
    WinCalculRencontres::CalculateurRencontres().PlacerRencontresDeLaSession(session, o, false);
    // Counted before the move, so the counter tells how many placed meetings the move had to deal
    // with.
    placees = RRE::NombreDeRencontresPlaceesDeLaSession(session);
    state.ResumeTiming();
    // The library's own time covers the move and the deletion together. These clock readings
    // separate them: 40 ms and 10 ms would give about 50 ms in all and one counter for each part.
    auto t0 = std::chrono::steady_clock::now();
    // The start goes from 1020 to 1050 minutes, that is 17:30, with the length kept at 180, so the
    // session now ends at 20:30.
    WinAffSessionRencontre::ChangerDebutSessionRencontre(session, 17 * 60 + 30, 180, true);
    auto t1 = std::chrono::steady_clock::now();
    RSR::SupprimerSessionRencontre(session, false);
    auto t2 = std::chrono::steady_clock::now();
    // A plain assignment keeps the last pass only, which is enough with the single pass registered
    // below. The double keeps fractions of a millisecond.
    deplacement = std::chrono::duration<double, std::milli>(t1 - t0).count();
    suppression = std::chrono::duration<double, std::milli>(t2 - t1).count();
  }
  state.counters["placees"] = placees;
  state.counters["deplacement_ms"] = deplacement;
  state.counters["suppression_ms"] = suppression;
}
BENCHMARK(BM_DeplacerPuisSupprimerLaSession)->Unit(benchmark::kMillisecond)->Iterations(1);

// What a repaint of the pauses' display works out.
void BM_MasqueDesPauses(benchmark::State& state) {
  Lycee& l = LeLycee();
  const std::uint32_t session = l.NouvelleSession("Pauses");
  // Pauses are painted once, before the loop, so that the mask has something to show and the
  // painting stays out of the measure.
  WinAffSessionRencontre::PeindreIndisponibilites(session, GenreSession, {session},
                                                  WinAffSessionRencontre::MinutesPeintes(session, 60, 75),
                                                  true);
  for (auto _ : state)
    benchmark::DoNotOptimize(WinAffSessionRencontre::MasqueIndisponibilites(session, GenreSession,
                                                                            {session}));
  RSR::SupprimerSessionRencontre(session, false);
}
BENCHMARK(BM_MasqueDesPauses)->Unit(benchmark::kMicrosecond);

}  // namespace
