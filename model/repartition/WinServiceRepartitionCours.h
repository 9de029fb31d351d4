#pragma once
// Changing a course's resources: every edit of the program that puts a
// resource into a course, takes one out or puts one in place of another
// goes through RemplacerRessourceDuCours, on the current course over a set
// of weeks. The course is split on those weeks (a copy keeps the others
// with the old resources), its links and the precisions naming the resource
// change, the calendar, the child courses and the groups made of a removed
// class follow, and the course is joined again with its copy when nothing
// tells them apart any more. The distribution services are not touched:
// they are brought in line with the courses afterwards.
//
// A resource is given by its genre (0 teacher, 1 group, 2 class, 3 part of
// a class, 4 room) and its record number.

#include <cstdint>
#include <functional>

#include "framework/Ensemble.h"

namespace zem::WinServiceRepartition {

// Why a change was not made.
enum class TRefusRemplacement : std::uint8_t {
  Aucun,
  PasEnseignement,         // no current course, or a class-council session
  RienAChanger,            // both resources 0, or the same resource
  GenreInconnu,            // a genre above 4
  CalendrierIncompatible,  // the new division's calendar does not suit the course
  ProfesseurMultiple,      // a teacher of several occurrences into a parent or child
  RessourceAbsente,        // the resource to take out is not in the course then
  SansSemaines,            // no week of the course is concerned
};

// What a change answers: whether it was made, why not, and the link it
// changed or created (current at the end when it still exists).
struct TRemplacement {
  bool Fait = false;
  TRefusRemplacement Refus = TRefusRemplacement::Aucun;
  std::uint32_t Relation = 0;
  explicit operator bool() const { return Fait; }
};

// On the current course: `ancienne` taken out (0: none, the call adds),
// `nouvelle` put in (0: none, the call removes), both given: replaced;
// `occurrence` (from 1) tells which of the course's links with `ancienne`;
// `place` is where a new teacher's free run is sought in a parent (the
// not-placed place otherwise); the closed weeks of the course's calendar
// left out when asked. Nothing is shown: the caller reports a refusal.
TRemplacement RemplacerRessourceDuCours(std::uint8_t genre, std::uint32_t ancienne,
                                        std::uint32_t occurrence, std::uint32_t nouvelle,
                                        std::int32_t place, const TypeDomaineHebdomadaire& semaines,
                                        bool sansSemainesFermees);

// The two halves of a change, on the current course already split on the
// weeks: the link concerned (0 when none).
std::uint32_t RetirerRessourceDuCours(std::uint8_t genre, std::uint32_t ancienne,
                                      std::uint32_t occurrence,
                                      const TypeDomaineHebdomadaire& semaines, std::int32_t place,
                                      std::uint32_t nouvelle);
std::uint32_t AjouterRessourceAuCours(std::uint8_t genre, std::uint32_t ancienne,
                                      const TypeDomaineHebdomadaire& semaines, std::int32_t place,
                                      std::uint32_t nouvelle);
// For a class or part (genre 2 or 3): every group of the course linked
// during the weeks that has the resource as a component taken out of the
// course, and of each of its children for a parent.
void RetirerGroupesComposantsDuCours(std::uint8_t genre, std::uint32_t ressource,
                                     const TypeDomaineHebdomadaire& semaines);

// What the walker actions receive.
struct TRessourceSemaines {
  TypeDomaineHebdomadaire Semaines;
  std::uint8_t Genre = 0;
  std::uint32_t Ressource = 0;
};
// The resource added to the current course for the weeks (closed weeks
// out); the resource's component groups, then the resource itself, taken
// out of it. Both go on (false).
bool AjouterRessourceAuCoursAction(const TRessourceSemaines& r);
bool RetirerRessourceDuCoursAvecGroupes(const TRessourceSemaines& r);
// Over the links of a course (the current link): its resource taken out of
// its course with its groups over the link's weeks.
bool RetirerRessourceCouranteDuCoursAction();
// A resource leaving the base: taken off each of its teaching courses over
// the weeks of each link, as the course screens take a resource off (the
// course split on those weeks, its children and precisions following, its
// sort keys computed again); the resource's table back on it.
void RetirerRessourceDeSesCours(std::uint8_t genre, std::uint32_t ressource);
// Over the links of a course: the current link's weeks become the weeks of
// the calendar's periods they meet.
bool RestreindreSemainesRelationAction(std::uint32_t calendrier);

// The weeks kind k (0 A, 1 B, 2 both) of a run of free places: the first
// free place from p (the not-placed place when none), the number of
// consecutive free places from it, the week kind found.
struct TPlageLibre {
  std::int32_t Place = 0;
  std::int32_t Longueur = 0;
  std::uint8_t Periode = 2;
};
// Over the current resource's occupation cells for weeks A and B (value in
// the low 24 bits, flags 29 and 30 tried as busy, then 30, then none).
TPlageLibre ChercherPlageLibre(const std::function<std::uint32_t(std::uint8_t semaine,
                                                                 std::int32_t place)>& cellule,
                               std::int32_t p, std::int32_t n, std::uint8_t k,
                               std::int32_t nonPlace);

}  // namespace zem::WinServiceRepartition
