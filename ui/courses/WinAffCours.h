#pragma once
// The one course selection that the course list, the timetable grids, the
// course sheet and every course command share, and the questions every
// operation on several courses asks of its set before it acts: do the
// courses lie in the displayed period, do they touch closed periods, which
// ones, how many are locked, fixed or placed, do they all hold a value.
//
// The selection is the program-wide summary of the selected courses
// (WinRubri::SelectionCourante); its sorted list of course numbers is the
// set the commands work on. SelectionnerCours is the one way to change it
// together with the rows of the course list (list kind 7): the list's item
// lists follow, the summary is rebuilt over the displayed weeks.
//
// A set of courses is a sorted list of course numbers. Every routine keeps
// the course table's position.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/Ensemble.h"

namespace zem {

struct TCours;
struct TSelectionCours;

namespace WinAffCours {

using TListeCours = std::vector<std::uint32_t>;

// ---- The selection

// A copy of the current selection's courses (sorted).
TListeCours CopierSelectionCours();

// The courses of the list become the selected ones: the course list's rows
// and item lists (only the extracted courses of the displayed period have
// a row), and, when given, the summary (emptied first; a child whose father
// is in the list is left to its father). Numbers that are no course are
// passed over. In the councils' work group nothing is selected.
void SelectionnerCours(const TListeCours& liste, TSelectionCours* selection);
// The same into the current selection.
void SelectionnerCours(const TListeCours& liste);

// With the child courses shown in the list, a father brings its children
// and the children of a father listed one after the other bring it; true
// when the list changed.
bool CompleterFamillesSelection(TListeCours& liste);
// CompleterFamillesSelection, then SelectionnerCours into the selection;
// true when the family completion changed the list.
bool SelectionnerCoursEtFamille(TListeCours& liste, TSelectionCours* selection);

// Every extracted teaching course of the displayed period that is not a
// child course is selected.
void ToutSelectionner();

// The courses in failure or not placed taken out of the selection (the
// extracted ones kept when asked); the placed extracted courses (or every
// placed one) taken out, their count given.
void RetirerCoursNonPlacesSelection(bool garderExtraits, TSelectionCours& selection);
std::int32_t RetirerCoursPlacesSelection(TSelectionCours& selection, bool avecNonExtraits);

// The child courses are shown under their fathers in the course list.
inline bool CoursFilsAffiches = false;
// The courses were selected in a timetable grid (cleared when they are
// selected in a list).
inline bool SelectionDepuisGrille = false;

// ---- The period scope of a set of courses

// The displayed weeks and period ([1..52] and 0 for the whole year).
const TypeDomaineHebdomadaire& DomaineAffichage();
std::uint32_t PeriodeAffichee();
bool AnneeComplete();

// ---- Courses frozen for the selected period

// The weeks the periods of a calendar cover (the whole year for none).
TypeDomaineHebdomadaire SemainesDesPeriodes(std::uint32_t calendrier);
// What the frozen test asks of a calendar about the selected period,
// worked out once for a walk over many courses.
struct TCalendrierCours {
  std::uint32_t Calendrier = 0;
  bool PeriodeDedans = true;  // the selected period is one of its periods
  TypeDomaineHebdomadaire Cloturees;
  TypeDomaineHebdomadaire Periodes;  // the weeks its periods cover
};
class TCalendriersCours {
 public:
  const TCalendrierCours& De(std::uint32_t calendrier);

 private:
  std::vector<TCalendrierCours> calendriers_;
};
// A course frozen for the selected period (closed: `cloturee`), so that it
// may not be changed there: the period is not one of its calendar's, its
// weeks meet none of the period's, the period is closed, or it is placed in
// closed weeks of the period; a child course is judged on its parent, a
// parent on itself and its children. The table's position is kept.
bool EstCoursFige(std::uint32_t numero, const TCours& cours, TCalendriersCours& calendriers,
                  bool cloturee);
// The same for the current course over the selected period.
bool CoursCourantFigeDansPeriode();

// Every course of the current selection is out of the displayed period.
bool SelectionHorsPeriodeAffichee();
// The selection is not empty and no course of it has a week left outside
// the closed periods of its calendar.
bool SelectionEntierementCloturee();

// The courses an operation cannot touch in the displayed period taken out
// of the list: those whose calendar does not hold the displayed period, and
// those that are out of it; the text that explains them (empty when none),
// to be added to the caller's message.
std::string RetirerCoursNonTraitables(TListeCours& liste);
// The fixed courses taken out.
void GarderCoursVariables(TListeCours& liste);

// Every course of the set answers the test (true for an empty set); the
// walk stops at the first that does not. The equality predicates of the
// course commands are this test on one field.
bool TousLesCours(const TListeCours& liste, const std::function<bool(const TCours&)>& test);
// The number of courses of the set that answer the test.
std::int32_t NombreCours(const TListeCours& liste, const std::function<bool(const TCours&)>& test);

bool CalendriersSurAnneeComplete(const TListeCours& liste);
bool CoursRencontrentPeriodeAffichee(const TListeCours& liste);
bool CoursDansPeriodeAffichee(const TListeCours& liste);
std::int32_t NombreCoursFixes(const TListeCours& liste);
inline bool ContientCoursFixe(const TListeCours& liste) { return NombreCoursFixes(liste) > 0; }
std::int32_t NombreCoursPlaces(const TListeCours& liste);
std::int32_t NombreCoursAvecSemainesCloturees(const TListeCours& liste);
inline bool CoursAvecSemainesCloturees(const TListeCours& liste) {
  return NombreCoursAvecSemainesCloturees(liste) > 0;
}
std::int32_t NombreCoursVerrouillesToujoursPlaces(const TListeCours& liste);
std::int32_t NombreCoursVerrouillesAMemePlace(const TListeCours& liste);
inline std::int32_t NombreCoursVerrouilles(const TListeCours& liste) {
  return NombreCoursVerrouillesToujoursPlaces(liste) + NombreCoursVerrouillesAMemePlace(liste);
}
// Fixed (or any) courses that can be split on the weeks of their calendar's
// periods met by their potential weeks within the set, closed weeks left out.
std::int32_t NombreCoursFixesScindables(const TListeCours& liste,
                                        const TypeDomaineHebdomadaire& semaines);
std::int32_t NombreCoursScindables(const TListeCours& liste,
                                   const TypeDomaineHebdomadaire& semaines);

// The distinct closed periods of the calendars of the courses (sorted
// record numbers); whether there is one, several; their names joined by
// ", " in the order of their numbers.
std::vector<std::uint32_t> PeriodesDesCours(const TListeCours& liste);
inline bool UnePeriodeDesCours(const TListeCours& liste) {
  return PeriodesDesCours(liste).size() == 1;
}
inline bool PlusieursPeriodesDesCours(const TListeCours& liste) {
  return PeriodesDesCours(liste).size() > 1;
}
std::string LibellePeriodesDesCours(const TListeCours& liste);

// The total duration (grid places) of the teaching courses of the displayed
// period that are not child courses, of the extracted ones or of all: the
// main window's totals.
std::int64_t DureeDesCours(bool extraits);

// The current course's last change given that date (written), and its
// records of the absences' last changes the same date; the current course
// is kept. The placement of a course calls it when the course changed.
void DaterCoursCourant(TDateTime date);

// The current course (a parent with its children) taken out of the
// timetable over the whole year: not placed, the grids and the course
// summary no longer showing it; a class-council session is left. The
// current course is kept.
void RetirerCoursDeLaGrille();
// The course taken out of the timetable, then deleted with its children,
// compaction suspended meanwhile: the merge of compacted courses.
void RetirerEtSupprimerCours(std::uint32_t cours);

void Initialiser();
void Finaliser();

}  // namespace WinAffCours
}  // namespace zem
