#pragma once
// Realistic bases made from a seed and a size, every record through the
// tables' own routines (creations and setters): teachers with their subject
// and civility, subjects with their colours, sites, rooms spread over the
// sites, classes with their calendar, main teacher, partitions and parts,
// groups across classes, students with their parents and subjects, calendars with their
// periods and alternations, courses with their links to teachers, classes,
// parts, groups and rooms, availabilities of teachers, classes and rooms,
// absences of teachers, families of subjects, teachers and students, and
// most courses placed where their resources are free (through the course
// unit's placement), some on week A or B. The same seed and size give the
// same base, record for record.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Ensemble.h"

namespace zem::generateur {

// A small deterministic generator (splitmix64): the same on every machine,
// unlike the standard distributions.
class TAleatoire {
 public:
  explicit TAleatoire(std::uint64_t graine) : etat_(graine) {}
  std::uint64_t Suivant();
  // A number in [0, n); 0 when n is 0.
  std::uint32_t Moins(std::uint32_t n);
  // True once in n.
  bool UnSur(std::uint32_t n) { return Moins(n) == 0; }
  // An element of a non-empty list.
  template <class T>
  const T& Parmi(const std::vector<T>& liste) {
    return liste[Moins(static_cast<std::uint32_t>(liste.size()))];
  }

 private:
  std::uint64_t etat_;
};

struct TTaille {
  std::uint32_t Professeurs = 0, Matieres = 0, Classes = 0, Parties = 0, Groupes = 0, Salles = 0,
                Sites = 0, Eleves = 0, Cours = 0, Calendriers = 0, Absences = 0;
  // Absences over the whole year beyond those of its first weeks (a third
  // of them decided, as the others).
  std::uint32_t AbsencesDeLAnnee = 0;
  // Intervals of availability of each teacher, class and room.
  std::uint32_t IntervallesParRessource = 0;
  // With a share of the week in percent (0: none), no class, teacher or
  // room is given more courses than that share of the places of its week: a
  // class's own courses, its parts' and its groups', a teacher's or a room's
  // courses, counted as if they followed one another, a fortnight course as
  // a weekly one (the fortnight courses of one class may fall in one half),
  // with the places their unavailabilities take. A course drawn for a
  // resource that is full goes to the next one (or part, or group) that has
  // room, or to none; an unavailability that would overfill one becomes a
  // wish.
  std::uint32_t ChargeMax = 0;
  // Next year's forecast services of the classes (some with two sons), of
  // which pairs of the same subject in two classes are aligned.
  std::uint32_t ServicesPrevisionnels = 0, AlignementsPrevisionnels = 0;
  // Next year's formations, a level each in turn, with their subjects
  // (split, reduced, an option, a mother with two daughters); the classes
  // shared among them, one in ten left without, the others given their
  // services as linking them in the program does.
  std::uint32_t Formations = 0, RelationsParFormation = 0;
  // Next year's planned classes, named after the classes, each linked to a
  // formation with a head count, one in three to a second one; each gets
  // the services its formations call for.
  std::uint32_t ClassesPrev = 0;
};

// A small collège (25 teachers, 12 classes); the large lycée (160 teachers,
// 90 classes, 300 parts and groups, 80 rooms, 2,000 students, 2,500 courses
// with about 10,000 links, 3,000 availability intervals, 1,400 forecast
// services and 40 alignments); a small school of
// every kind of record, for the tests that go over every table often (8
// teachers, 4 classes, 16 students, 30 courses, 2 calendars).
TTaille College();
TTaille Lycee();
TTaille Petite();
// The lycée's teachers, subjects, classes, groups and formations with a
// tenth of its students and courses, and neither absences nor next year's
// services: what the sanitised builds make in seconds where the lycée's
// structure is the point.
TTaille LyceeAllege();
// The share of its week a class, a teacher or a room of the sample bases
// may take (the sample base program's): the constraint analyser finds none
// there with more courses than its week holds.
inline constexpr std::uint32_t ChargeExemple = 50;

// The numbers of the records made.
struct TBaseGeneree {
  std::vector<std::uint32_t> Professeurs, Matieres, Classes, Partitions, Parties, Groupes, Salles,
      Sites, Eleves, Responsables, Calendriers, Periodes, Alternances, Cours, Absences,
      SousFamilles;
  std::uint32_t Liens = 0, Disponibilites = 0;
  // The courses placed.
  std::uint32_t Places = 0;
};

// Fills the current base (new, with its default records) from the seed;
// false (and the routine that refused in `erreur`) when a record could not
// be made.
bool Generer(std::uint64_t graine, const TTaille& taille, TBaseGeneree& base,
             std::string* erreur = nullptr);

// The current course, just created, made as the course screen leaves a new
// course: a group identifier of its own, its duration, every week unless it
// was given a fortnight, its calendar (when
// the base holds calendars, the one
// given or else the first), the weeks of the year rounded to whole periods of
// that calendar, off the grid at the place of no place. False when a setter
// refused.
bool CompleterNouveauCours(std::int32_t duree, std::uint32_t calendrier = 0);
// Courses taught to one class by several teachers at once, each with its
// distribution mode, in turn: two teachers in mode 1 ("Simple"), three
// teachers in mode 2 ("Alterné") over three places, two teachers in mode 3
// ("SimpleQ") and one teacher in mode 7 ("AUnProf") over two places; the
// classes, teachers and subjects taken in turn from the base made, the
// courses extracted and not placed. False when a record is refused.
bool CoursAPlusieursProfesseurs(const TBaseGeneree& base, std::uint32_t nombre);
// Complex courses whose séances are personalised: each a parent of four
// places for one class, three teachers and a room, not placed and
// extracted, with three séances (the first teacher with the class and the
// room over the first two places, the second over the last two, the third
// over the first two in week B only); classes, teachers, subjects and rooms
// taken in turn after those of the courses of several teachers. False when a
// record is refused.
bool CoursComplexes(const TBaseGeneree& base, std::uint32_t nombre);

// What the course-start report shows of a school day, for a base generated
// without it: a public holiday on a worked day (11 November when the year
// has it on a worked day, else the Monday of week 11), and `nombre`
// replacements, each an absent teacher's first course of a day taken by
// another teacher free then whose own courses that day start later. No draw:
// the same base gives the same records. False when a record is refused.
bool RemplacementsEtJourFerie(const TBaseGeneree& base, std::uint32_t nombre);
// What the absence prints show of a real school, for a base generated
// without it: absences for "Maladie" and for the first default reason of
// the other status (its own colour), taken in turn; `nombre` replacements of
// each kind the replacement summary tells apart (in a priority-1 range, in a
// priority-2 range, on a day the substitute teaches anyway, on another day),
// the substitutes of the first two given a range over the course they take;
// and `nombre` absences of a teacher of a co-taught course over it, nothing
// decided. From week 12, never over another absence of a teacher nor over a
// replacement he makes. No draw. False when a record is refused.
bool AbsencesDeLExemple(const TBaseGeneree& base, std::uint32_t nombre);
// What a timetable page writes under its grid and in its cells, for a base
// generated without it: an information text on every third teacher and
// class ("Infos <name>"), and the first room standing for three rooms at
// once. No draw. False when a record is refused.
bool DetailsEmploisDuTemps(const TBaseGeneree& base);

// The formations of a collège, for a base generated without any (the
// collège's size): a general formation per level of its classes, 6e to 3e,
// with that level's subjects and weekly hours as a collège teaches them (a
// split hour in sciences, a reduced hour of French in 6e, the second
// language a mother with a daughter from 5e, Latin an option), next year's
// headcounts in classes of 28; every class linked to its level's formation
// and given the services it calls for; next year's structures; a planned
// class after each class, linked to its formation. Each subject takes the
// discipline its teachers have, so that needs and means meet; the
// structures counted (CompterStructuresPrevisionnelles). No draw: the
// same base gives the same formations. False (the routine that refused in
// `erreur`) when a record is refused.
bool AjouterFormations(const TBaseGeneree& base, std::string* erreur = nullptr);

// Next year's structures counted as a school enters them, for the sample
// base: each level's for as many classes as it has, the split hours for two
// groups a class, the reduced ones for one; each class or group then needs
// the structure's hours in its discipline (the TRMD table's needs, the
// structure's cost by formation). False (the routine that refused in
// `erreur`) when a count is refused.
bool CompterStructuresPrevisionnelles(std::string* erreur = nullptr);

// A collège of the seed 7 without students and of that many courses, made
// as the main base of the application's version with every table declared,
// the weeks shown the whole year; with horsGrille every course is taken off
// the grid. LibererCollege frees it and clears the declarations and version.
bool College(TBaseGeneree& base, std::uint32_t cours, bool horsGrille, std::string* erreur);
void LibererCollege();

// The weeks of the school year of a new current base, its weeks A and B
// alternating over the weeks that are not holidays (all weeks A without
// semainesAB), and the weeks the periods are rounded to; what a base has
// once its year settings are made. Weeks already set are kept.
void SemainesDeLAnnee(bool semainesAB);

// The built tables of the current base whose check, without correcting nor
// telling, fails.
std::vector<std::string> TablesIncorrectes();

}  // namespace zem::generateur
