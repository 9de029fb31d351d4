// The constraint analyser over the large lycée of the generator (the
// college in a build for the counts): the copy of the base it works on,
// read when nothing changed since the last reading, when a course was
// moved by hand since and when a teacher was renamed since, and a whole
// check (every step over every teacher,
// class, room and course, collecting the failures) from that copy's
// reading on, as "Lancer l'analyseur de contraintes" runs it. Reports the
// failures found (an error when the copy holds no course).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/support/TailleBanc.h"
#include "model/courses/WinCours.h"
#include "model/resources/WinProfesseur.h"
#include "solver/base/LectureVerificateur.h"
#include "solver/coherence/WinVerificateur.h"
#include "tests/generateur/Generateur.h"
#include "store/Xi.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace zem {
namespace {

struct Ecole {
  generateur::TProgrammeDeBase Programme;
  generateur::TBaseGeneree Base;
  Ecole() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), generateur::College()), Base,
                             &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
  }
};

Ecole& LEcole() {
  static Ecole e;
  return e;
}

// A placed course of the school taken off the grid, or put back where it
// was, through the course table, as a user's placement by hand does.
void DeplacerUnCours() {
  static std::uint32_t cours = 0;
  static TCours place{};
  if (cours == 0)
    for (const std::uint32_t c : LEcole().Base.Cours) {
      if (!WinCours::AllerAuCours(c)) continue;
      place = *WinCours::Unite().Tampon();
      if (!WinCours::EstPlace(place.Etat) || place.Parente != WinCours::CoursSimple) continue;
      cours = c;
      break;
    }
  if (cours == 0 || !WinCours::AllerAuCours(cours)) return;
  const TCours k = *WinCours::Unite().Tampon();
  if (WinCours::EstPlace(k.Etat))
    WinCours::PlacerCoursCourant(WinCours::NonPlace, k.EstExtrait, k.DomaineCours, k.Periode,
                                 WinCours::PlaceNonPlace());
  else
    WinCours::PlacerCoursCourant(place.Etat, k.EstExtrait, place.DomaineCours, place.Periode,
                                 place.Place);
}

// A teacher of the school renamed, through the teacher table.
void RenommerUnProfesseur() {
  static bool renomme = false;
  const std::uint32_t p = LEcole().Base.Professeurs.front();
  if (!WinProfesseur::Unite().AllerA(p)) return;
  WinProfesseur::Unite().Tampon()->Prenom = (renomme = !renomme) ? "Jean" : "";
  Xi::Modifier(WinProfesseur::Unite().Handle());
}

// Arg 0: nothing changed since the last reading; 1: a course moved since;
// 2: a teacher renamed since (the whole base read again).
void BM_CopieDeLaBase(benchmark::State& state) {
  LEcole();
  const std::int64_t changement = state.range(0);
  std::shared_ptr<TBaseVerification> copie = LectureVerificateur::LireBaseCourante();
  for (auto _ : state) {
    if (changement != 0) {
      state.PauseTiming();
      if (changement == 1)
        DeplacerUnCours();
      else
        RenommerUnProfesseur();
      state.ResumeTiming();
    }
    copie = LectureVerificateur::LireBaseCourante();
    benchmark::DoNotOptimize(copie.get());
  }
  if (copie->Cours.empty()) state.SkipWithError("the copy holds no course");
}
BENCHMARK(BM_CopieDeLaBase)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_AnalyseComplete(benchmark::State& state) {
  LEcole();
  long echecs = 0;
  for (auto _ : state) {
    TVerificateurAcces acces(LectureVerificateur::LireBaseCourante());
    echecs = 0;
    const auto compter = [&](const std::unique_ptr<TGroupementEchecs>& g) {
      if (g)
        for (const auto& [categories, liste] : *g) echecs += static_cast<long>(liste.size());
    };
    for (const std::uint8_t genre : {GenreProfesseur, GenreClasse, GenreSalle}) {
      std::unique_ptr<TGroupementEchecs> groupes;
      acces.VerifierOccupations(genre, groupes);
      compter(groupes);
    }
    std::unique_ptr<TGroupementEchecs> services, matieres, cours;
    acces.VerifierTousServices(services);
    acces.VerifierToutesMatieres(matieres);
    acces.VerifierTousCours(cours);
    compter(services);
    compter(matieres);
    compter(cours);
  }
  state.counters["failures"] = static_cast<double>(echecs);
}
BENCHMARK(BM_AnalyseComplete)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

}  // namespace
}  // namespace zem
