// The absences of the generator's large lycée (160 teachers, 2,500 courses,
// 200 absences of a day or half-day, a third decided occurrence by
// occurrence): every decision checked again after a run, the substitutes of
// a two-hour absence sought among every teacher, and the absences grid: its
// model for three teachers over 36 weeks, a gesture over a day for three
// teachers and four weeks, one teacher's list of absences for the year;
// the actualised week of a class, of a teacher and of them all, a day's
// planning of absences, and the absences list of every teacher.

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "features/absences/WinAbsen.h"
#include "features/absences/WinAffGrAbs.h"
#include "features/absences/WinGrilleAbsenceClasse.h"
#include "features/absences/WinListeAbsences.h"
#include "features/absences/WinPlanningAbsences.h"
#include "features/absences/WinPlAbs.h"
#include "features/absences/WinRemplacement.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/resources/WinProfesseur.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;

struct Lycee {
  generateur::TProgrammeDeBase Programme;
  generateur::TBaseGeneree Base;
  TContexteRemplacement Contexte;

  Lycee() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, generateur::Lycee(), Base, &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    // A placed course of two places or more of one teacher, in week 3.
    const std::int32_t ppj = WinAbsen::PlacesParJour();
    for (const std::uint32_t cours : Base.Cours) {
      if (!WinCours::AllerAuCours(cours)) continue;
      const TCours& c = *WinCours::Unite().Tampon();
      if (!WinCours::EstPlace(c.Etat) || c.Duree < 2 || !c.DomaineCours.Contient(3)) continue;
      const std::int32_t debut = WinAbsen::PlaceAbsenceDePlaceGrille(WinCours::PlaceCoursCourant(), 3);
      std::uint32_t professeur = 0;
      WinRelationCoursRessource::ParcourirRessourcesDeGenreCoursCourant(
          0,
          [&](TInfosRessourceParcourue& i) {
            professeur = i.Numero;
            return true;
          },
          nullptr, false, true, false, TypeDomaineHebdomadaire::Intervalle(1, 52));
      if (professeur == 0) continue;
      Contexte.Professeur = professeur;
      Contexte.PlaceDebut = (debut / ppj) * ppj;
      Contexte.PlaceFin = Contexte.PlaceDebut + ppj - 1;
      Contexte.Places = {debut, debut + 1};
      Contexte.Cours = {cours, cours};
      return;
    }
    throw std::runtime_error("no course of two places");
  }
};

Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

void BM_ActualiserAbsences(benchmark::State& state) {
  LeLycee();
  for (auto _ : state) WinAbsen::ActualiserAbsences(false);
}
BENCHMARK(BM_ActualiserAbsences)->Unit(benchmark::kMillisecond);

// Every teacher a potential substitute, the places tested for each.
void BM_CandidatsDUneAbsenceDeDeuxHeures(benchmark::State& state) {
  Lycee& l = LeLycee();
  for (const std::uint32_t p : l.Base.Professeurs)
    if (WinProfesseur::AllerAuProfesseur(p)) WinProfesseur::ModifierRemplacantPotentielProfesseurCourant(true);
  std::size_t proposes = 0;
  for (auto _ : state) {
    proposes = 0;
    for (const std::uint32_t p : l.Base.Professeurs) {
      WinProfesseur::AllerAuProfesseur(p);
      proposes += WinRemplacement::PlacesProposeesAuProfesseurCourant(l.Contexte).size();
    }
    benchmark::DoNotOptimize(proposes);
  }
  state.counters["places"] = static_cast<double>(proposes);
}
BENCHMARK(BM_CandidatsDUneAbsenceDeDeuxHeures)->Unit(benchmark::kMillisecond);

// The first three teachers of the lycée, the absent one of the context first.
std::vector<std::uint32_t> TroisProfesseurs(const Lycee& l) {
  std::vector<std::uint32_t> profs{l.Contexte.Professeur};
  for (const std::uint32_t p : l.Base.Professeurs)
    if (profs.size() < 3 && p != l.Contexte.Professeur) profs.push_back(p);
  return profs;
}

void BM_ModeleGrilleAbsencesTroisProfesseurs36Semaines(benchmark::State& state) {
  Lycee& l = LeLycee();
  const std::vector<std::uint32_t> profs = TroisProfesseurs(l);
  WinAbsen::SemainesGrilleAbsences = TypeDomaineHebdomadaire::Intervalle(1, 36);
  for (auto _ : state) WinPlAbs::CalculerGrilleAbsences(profs);
  WinPlAbs::LibererGrilleAbsences();
}
BENCHMARK(BM_ModeleGrilleAbsencesTroisProfesseurs36Semaines)->Unit(benchmark::kMillisecond);

// Painted, then erased, in turn (the grid's model rebuilt between, untimed,
// as the display does after each gesture).
void BM_GesteSurUnJourTroisProfesseursQuatreSemaines(benchmark::State& state) {
  Lycee& l = LeLycee();
  const std::vector<std::uint32_t> profs = TroisProfesseurs(l);
  WinAbsen::SemainesGrilleAbsences = TypeDomaineHebdomadaire::Intervalle(10, 13);
  WinPlAbs::MotifCourant = 1;
  WinPlAbs::CalculerGrilleAbsences(profs);
  const std::int32_t ppj = WinAbsen::PlacesParJour();
  std::vector<TRemplacementSupprime> liste;
  for (auto _ : state) {
    WinPlAbs::SaisirAbsences(ppj, 2 * ppj - 1, liste);
    state.PauseTiming();
    liste.clear();
    WinPlAbs::CalculerGrilleAbsences(profs);
    state.ResumeTiming();
  }
  WinPlAbs::LibererGrilleAbsences();
}
BENCHMARK(BM_GesteSurUnJourTroisProfesseursQuatreSemaines)->Unit(benchmark::kMillisecond);

void BM_ListeDesAbsencesDUnProfesseurSurLAnnee(benchmark::State& state) {
  Lycee& l = LeLycee();
  WinAffGrAbs::TLignesAbsences lignes;
  for (auto _ : state) {
    lignes.Remplir({l.Contexte.Professeur});
    benchmark::DoNotOptimize(lignes.NombreLignes());
  }
  state.counters["lignes"] = static_cast<double>(lignes.NombreLignes());
}
BENCHMARK(BM_ListeDesAbsencesDUnProfesseurSurLAnnee)->Unit(benchmark::kMillisecond);

// The actualised timetables of week 3: one class's, one teacher's, then
// every class's and teacher's.
TypeDomaineHebdomadaire Semaine3() {
  TypeDomaineHebdomadaire s{};
  s.Inclure(3);
  return s;
}

void BM_SemaineActualiseeDUneClasse(benchmark::State& state) {
  Lycee& l = LeLycee();
  TModeleAbsenceClasse modele;
  for (auto _ : state)
    WinGrilleAbsenceClasse::RemplirModele(modele, 2, l.Base.Classes.front(), true, true, Semaine3());
}
BENCHMARK(BM_SemaineActualiseeDUneClasse)->Unit(benchmark::kMillisecond);

void BM_SemaineActualiseeDUnProfesseur(benchmark::State& state) {
  Lycee& l = LeLycee();
  TModeleAbsenceClasse modele;
  for (auto _ : state)
    WinGrilleAbsenceClasse::RemplirModele(modele, 0, l.Contexte.Professeur, true, true, Semaine3());
}
BENCHMARK(BM_SemaineActualiseeDUnProfesseur)->Unit(benchmark::kMillisecond);

void BM_SemainesActualiseesDeToutes(benchmark::State& state) {
  Lycee& l = LeLycee();
  TModeleAbsenceClasse modele;
  for (auto _ : state) {
    for (const std::uint32_t c : l.Base.Classes)
      WinGrilleAbsenceClasse::RemplirModele(modele, 2, c, true, true, Semaine3());
    for (const std::uint32_t p : l.Base.Professeurs)
      WinGrilleAbsenceClasse::RemplirModele(modele, 0, p, true, true, Semaine3());
  }
}
BENCHMARK(BM_SemainesActualiseesDeToutes)->Unit(benchmark::kMillisecond);

void BM_PlanningDUnJour(benchmark::State& state) {
  LeLycee();
  WinAbsen::SemainesPlanningAbsences = Semaine3();
  for (auto _ : state) benchmark::DoNotOptimize(WinPlanningAbsences::PlanningDuJour(1, true));
}
BENCHMARK(BM_PlanningDUnJour)->Unit(benchmark::kMillisecond);

void BM_ListeDesAbsencesDeTousLesProfesseurs(benchmark::State& state) {
  Lycee& l = LeLycee();
  WinListeAbsences::AjusterDates(WinAbsen::DateDebutAbsences, WinAbsen::DateFinAbsences);
  for (auto _ : state) WinListeAbsences::CalculerAbsencesProfesseurs(l.Base.Professeurs);
  state.counters["lignes"] = static_cast<double>(WinListeAbsences::Lignes().size());
}
BENCHMARK(BM_ListeDesAbsencesDeTousLesProfesseurs)->Unit(benchmark::kMillisecond);

}  // namespace
