#pragma once
// The pedagogical weights of courses for classes, from the subject weights of
// the classes (RELATIONCLASSEMATIERE): which subjects a course teaches to a
// resource, the weight of a course for a class (kept in a per-base cache),
// keeping the subject weights in step with the courses, and the load of a
// class's timetable, week by week and half-day by half-day, against the
// base's half-day limits.

#include <array>
#include <cstdint>
#include <functional>

#include "framework/Ensemble.h"
#include "model/relations/WinRelationClasseMatiere.h"

namespace zem {

namespace WinInfoPoids {

using TNumeros = WinRelationClasseMatiere::TNumeros;
// A value per week, weeks 1 to 52 at [0] to [51].
using TValeursSemaines = std::array<std::int64_t, 52>;

// The subjects a course teaches to a resource (genre, record number), added
// to the set: a teacher line's own subject stands for the course's for the
// resources it concerns; a parent course teaches what its children teach; a
// child course its own subject (and its parent's with the flag). The
// course's own subject is added too with the flag. COURS position kept.
void MatieresDuCoursPourRessource(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                                  bool avecMatiereDuCours, TNumeros& matieres);
// The weight of a course for a class (genre 2) or the class of a part
// (genre 3): the highest weight of the class over the subjects the course
// teaches to the resource; 0 for a parent course (its children's weights are
// computed into the cache) and for other genres. With the cache, a non-zero
// weight is kept and found again; without it, the course's own subject
// counts too and a weight of 0 becomes 1.
std::uint32_t PoidsDuCoursPourClasse(std::uint8_t genre, std::uint32_t numero, std::uint32_t cours,
                                     bool avecCache);
// The subject weights brought in step with every course (after an import, a
// conversion, a merge, an old file): pairs no course uses deleted (inside the
// wait window for a base of more than 700 courses when asked), missing pairs
// made, the cache emptied, the screen asked to show every class again.
void MettreAJourRelationsClasseMatiere(bool attente);
// The same after courses were made or changed: the missing pairs of the
// classes they reach made; the pairs no course uses deleted in the whole
// table (tout) or else in the classes given (when given).
void MettreAJourRelationsDesCours(const TNumeros& cours, bool tout, const TNumeros* classes);
// Every existing pair (class, subject) of the lists takes the weight.
void ModifierPoidsDesRelations(std::uint32_t poids, const TNumeros& classes,
                               const TNumeros& matieres);
// The weight cache of the current base created again, empty; destroyed.
void CreerCachePoids();
void DetruireCachePoids();

// ---- Loads

// The largest value over the weeks of the set (0 when none); that value in
// hours, rounded up.
std::uint64_t MaximumSurDomaine(const TValeursSemaines& valeurs,
                                const TypeDomaineHebdomadaire& semaines);
std::uint64_t PoidsMaximumEnHeures(const TValeursSemaines& valeurs,
                                   const TypeDomaineHebdomadaire& semaines);

// Loads and capacities are in weight x places (a limit of 12 on a morning
// with 2 places per hour allows 24); the displayed weeks are those of every
// calendar (WinDomaine::DomainesCourants[0]).
struct TChargeHebdomadaire {
  std::uint64_t Charge = 0;
  bool Surcharge = false;  // the load exceeds the capacity
};
// The weekly load of a class: the heaviest displayed week of its courses and
// of its parts' courses, against the capacity its free mornings, afternoons
// and days allow under the base's half-day limits. Kinds 1 and 4 take the
// load the subject-weights screen keeps.
void ChargeHebdomadaireClasse(std::uint32_t classe, int genre, TChargeHebdomadaire& resultat);
// The end of the morning and the start of the afternoon of a day (rank) for
// a class, in places from the day's first place.
void BornesDemiJournee(int jour, std::uint32_t classe, std::int32_t& finMatin,
                       std::int32_t& debutApresMidi);
// Part of a day: 1 morning, 2 afternoon, 3 the whole day; per week, the
// weights of the courses of the class itself on that part of the day (the
// courses of the list left out). Part 0: the weekly load in the first value,
// whether it is overloaded in the second.
void PoidsDeLaDemiJournee(std::uint32_t classe, int jour, int partie, TValeursSemaines& valeurs,
                          const TNumeros& exclus, int genre);
// The weights of a day of a class (genre 2) or of the class of a part
// (genre 3), in weight-hours over the weeks of the set, with the course of the
// list moved to a place with a week kind: {0, morning, day, afternoon}.
// Nothing (zeros) for a list of more than one course.
std::array<std::uint64_t, 4> PoidsDesDemiJournees(std::uint8_t genre, std::uint32_t numero,
                                                  int jour, const TypeDomaineHebdomadaire& semaines,
                                                  std::uint8_t semaine, std::int32_t place,
                                                  const TNumeros& cours);

// What the weights need from units not built into this library, given when
// they start (nothing until then).
struct TServices {
  // The subject-weights screen: the classes to show again (emptied, filled),
  // and showing them again (kind 2: those classes, 3: every class).
  std::function<void()> ViderClassesAActualiser;
  std::function<void(std::uint32_t classe)> AjouterClasseAActualiser;
  std::function<void(int genre)> ActualiserPoidsClasses;
  // The minutes a week of a subject takes for a class, recorded during a
  // weekly load; cleared for a class; the load the screen keeps for a class.
  std::function<void(std::uint32_t classe, std::uint32_t matiere, std::int64_t minutes)>
      AjouterMinutesClasseMatiere;
  std::function<void(std::uint32_t classe)> EffacerMinutesClasse;
  std::function<bool(std::uint32_t classe, TChargeHebdomadaire& charge)> ChargeClasse;
  // With half-board: the end of the morning and the start of the afternoon
  // of each lunch service of a day for a class; absent: as without it.
  std::function<void(int jour, std::uint32_t classe, std::array<std::int32_t, 2>& finsMatin,
                     std::array<std::int32_t, 2>& debutsApresMidi)>
      ServicesDemiPension;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace WinInfoPoids
}  // namespace zem
