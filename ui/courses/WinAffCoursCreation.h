#pragma once
// A course made from a course selection: the summary of a course to make
// (its subject, its teachers, groups, classes, parts and rooms as nodes with
// a count, its week kind and week choice, its duration, its recreation and
// variable-place flags and its availability marks) becomes a course of the
// base, linked to those resources over its weeks. The creation window, the
// free-resource search and the preparation of partitions go through here.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Ensemble.h"

namespace zem {

struct TSelectionCours;

namespace WinAffCours {

// The calendar the groups, classes and parts of the selection share: with
// calendars in the base, each must have one and the same one (the one given
// when not 0); without calendars, none may have one. The calendar met (or
// the one given) is returned.
bool CalendrierUniqueDeSelection(const TSelectionCours& selection, std::uint32_t& calendrier);

// A resource the course could not take: every occurrence of it is already in
// the course.
struct TRessourceRefusee {
  std::uint8_t Genre = 0;
  std::uint32_t Numero = 0;
};

// A new unplaced course from the selection over the weeks W (closed weeks
// left out, widened to the periods met), left current. False, after the
// message, when the calendars of the selection disagree. A resource whose
// occurrences would be exceeded is not linked; the course is still made and
// the user told which resources were left out.
bool CreerCoursDeSelection(TSelectionCours& selection, TypeDomaineHebdomadaire w,
                           std::uint32_t calendrier);
// The current course linked to the selection's resources over W (its
// potential weeks when W is empty or goes beyond them); the resources left
// out are returned.
std::vector<TRessourceRefusee> AjouterRessourcesSelectionCoursCourant(
    const TSelectionCours& selection, TypeDomaineHebdomadaire w);
// The current course rebuilt from the selection over the weeks of its
// calendar's periods met by W: its links over those weeks go (unless
// GarderLiens), the selection's come.
void MettreAJourCoursDeSelection(const TSelectionCours& selection,
                                 const TypeDomaineHebdomadaire& w);
// Set by the free-room search while it rebuilds a course: the course keeps
// its links and receives the rooms chosen beside them.
inline bool GarderLiens = false;
// W taken away from every link of the current course (a link left without
// weeks deleted, with its precisions); the course is taken off the grid over
// W first (not during a merge of courses), the priorities of the room groups
// it leaves computed again, its duration totals made stale and its
// correspondence with the imported services dropped.
void RetirerSemainesDesRessourcesCoursCourant(const TypeDomaineHebdomadaire& w);

// The text that names the resources left out ("" for none).
std::string TexteRessourcesRefusees(const std::vector<TRessourceRefusee>& refusees);

// The course-entry context shared by the creation and extraction windows
// and the resource edits: 0 none, 1 creation, 3 extraction, 4 merge.
inline std::uint8_t ModeSaisieCours = 0;
inline constexpr std::uint8_t SaisieAucune = 0, SaisieCreation = 1, SaisieExtraction = 3,
                              SaisieFusion = 4;

void InitialiserCreation();

}  // namespace WinAffCours
}  // namespace zem
