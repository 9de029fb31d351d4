#pragma once
// The courses seen through the period displayed, and the splitting of a
// course on a set of weeks.
//
// Each teaching course carries a working flag, DansDomaine, that lists, grids
// and prints use to show only the courses of the period displayed. A course
// split on a week set keeps those weeks, and a copy, with copies of its
// links, precisions and availabilities, takes its other weeks; the copy keeps
// the course's IdentifiantCours, so that compaction can merge the two again
// once they are alike. A course or teacher line that keeps weeks in closed
// periods gets an alternation scaled to the weeks it keeps.

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/Ensemble.h"

namespace zem::WinAffDomaine {

// After a change of the period displayed: the closed weeks and the current
// week sets computed again, every course's visibility, the period chooser
// refilled, the displays refreshed under the wait window.
void ChangerDomaineAffichage();
// The visibility of the current course (of its whole complex course) for the
// period displayed, or for a period (its record number).
void ActualiserVisibiliteCoursCourant();
void ActualiserVisibiliteCoursCourant(std::uint32_t periode);
// Every course, for the period displayed or a period.
void ActualiserVisibiliteDesCours();
void ActualiserVisibiliteDesCoursPourPeriode(std::uint32_t periode);

// The current record is a live teaching course whose potential weeks meet S
// and keep a week outside S that is not a holiday week.
bool EstCoursCourantScindable(const TypeDomaineHebdomadaire& s);
// A copy of the current course on the weeks W (nothing for a council
// course): its placement and its links within W, its availabilities, its
// services and sessions; its number, 0 for none. The copy is current.
std::uint32_t CopierCoursCourantSurSemaines(const TypeDomaineHebdomadaire& w);
// The current course loses the weeks R (its placement, its potential weeks
// and its links' weeks; a link left without a week goes).
void RestreindreCoursCourant(const TypeDomaineHebdomadaire& r);
// The current course (its complex course for a child or a parent) split on
// S: it keeps S, a copy takes its other weeks of the school year. Each course
// keeps S widened to the whole periods of its calendar that S meets, so that
// both parts keep the whole periods their checks ask for. Compaction waits
// meanwhile; the current course is made current again.
void ScinderCoursCourant(const TypeDomaineHebdomadaire& s);
// The current course split there when the weeks make whole periods (false:
// left whole).
bool ScinderCoursCourantEnPeriodesEntieres(const TypeDomaineHebdomadaire& semaines);
// Each live course of the list split on the period's weeks less the closed
// weeks of its calendar.
void ScinderCoursSurPeriode(const std::vector<std::uint32_t>& cours, std::uint32_t periode);
// The alternation of numerator scaled from `numerateur` by the weeks of the
// new set against those of the old (their week weights in the calendar, else
// their weeks that are not holidays), found or made ("Al7", "A12", "123"):
// its record number. The default alternation when it cannot be made. When
// the old set has no week to scale from, 0: no alternation fits, and the
// caller keeps the one it has.
std::uint32_t AlternanceAuProrata(std::uint32_t numerateur, const TypeDomaineHebdomadaire& ancien,
                                  const TypeDomaineHebdomadaire& nouveau, std::uint32_t calendrier);

// What the split needs from units not built into this library, given when
// they start (absent: the least behaviour said).
struct TServices {
  // The period displayed changed: the closed weeks and current week sets,
  // the period chooser, the refresh of the displays (absent: nothing).
  std::function<void()> CalculerSemainesCloturees;
  std::function<void()> CalculerDomainesCourants;
  std::function<void()> InitialiserChoixPeriodes;
  std::function<void()> ActualiserApresChangementDomaine;
  // The group flag of the current course from its links (absent: kept).
  std::function<bool()> EstEnGroupeCoursCourant;
  // The copy of a course (current) given copies of the course's GEP service
  // links, its records of courses disturbing council sessions, its sort keys
  // (absent: nothing).
  std::function<void(std::uint32_t source)> CopierServicesGEP;
  std::function<void()> AjouterCoursCourantAuxSessions;
  std::function<void()> CalculerClesTriCoursCourant;
  // The violations of a placed course: copied onto its copy, but those of
  // the weeks the copy does not hold; dropped for the weeks a course lost
  // (absent: nothing).
  std::function<void(std::uint32_t source, std::uint32_t copie,
                     const TypeDomaineHebdomadaire& semainesSource)>
      DupliquerViolations;
  std::function<void(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                     std::int32_t place)>
      RetirerViolationsSemaines;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace zem::WinAffDomaine
