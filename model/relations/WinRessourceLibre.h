#pragma once
// Whether a resource (teacher, group, class, part of a class, room) can be
// added to the current course: not concerned by it already, free at its
// places and weeks in the yearly occupations of the resource and of the
// resources linked to it, and, for a teacher or room of several occurrences,
// with an occurrence left. And whether a resource has a failed or unplaced
// course in a period.

#include <cstdint>
#include <functional>

#include "framework/Ensemble.h"

namespace zem::WinRessourceLibre {

// An occupation cell flagged with bits 29 or 30 (an unavailability) counts
// as busy while this is set (true at start).
inline bool TenirCompteIndisponibilites = true;
inline constexpr std::uint32_t MasqueIndisponibilites = 0x60000000;

// The resource may be added to the current course; the unavailabilities are
// not looked at meanwhile.
bool EstRessourceLibrePourCoursCourant(std::uint8_t genre, std::uint32_t ressource,
                                       const TypeDomaineHebdomadaire& semaines);
// Neither the resource nor a resource linked to it is busy at the places
// [place, place + duree) on the weeks of L of the week kind (none for week
// kind Q), for the course given; for a course not placed, only a resource of
// several occurrences whose every occurrence the course holds is busy.
bool RessourceLibreSurPlaces(std::uint8_t genre, std::uint32_t ressource, std::uint8_t semaine,
                             std::uint32_t cours, const TypeDomaineHebdomadaire& l,
                             std::int32_t duree, std::int32_t place);
bool RessourceCouranteLibreSurPlaces(std::uint8_t genre, std::uint8_t semaine, std::int32_t place,
                                     std::int32_t duree, const TypeDomaineHebdomadaire& l,
                                     std::uint32_t cours);
// The current teaching course (each child of a parent, at its own place
// counted from the place given, with its own duration and week kind) finds
// every resource of its links active during the weeks (within those of the
// week kind) free at the places [place, place + duree) over the link's
// weeks, as RessourceLibreSurPlaces says. The course is to be off the grid:
// a placed one would count itself. False for a class-council session.
bool RessourcesLibresCoursCourant(std::int32_t place, std::int32_t duree, std::uint8_t semaine,
                                  const TypeDomaineHebdomadaire& semaines);
// The current course may take the place with that duration, week kind and
// weeks: as the placement says when it is there, else when its resources
// are free there (RessourcesLibresCoursCourant).
bool PeutPlacerCoursCourant(std::int32_t place, std::int32_t duree, std::uint8_t semaine,
                            const TypeDomaineHebdomadaire& semaines);
// The current course holds fewer links with the resource (at most, over the
// year) than the resource has occurrences.
bool OccurrenceRestanteDansCours(std::uint8_t genre, std::uint32_t ressource);
// In the complex course of the current child course, the resource's
// occurrences are all taken at one of the child's places by its siblings.
bool OccurrencesEpuiseesDansCoursComplexe(std::uint8_t genre, std::uint32_t ressource,
                                          const TypeDomaineHebdomadaire& semaines);
// The resource (or, for teachers and rooms unless their list is shown
// deployed, a resource linked to it) has a failed or unplaced teaching course
// in the period that is not a child course.
bool RessourceACoursNonPlaceDansPeriode(std::uint8_t genre, std::uint32_t ressource,
                                        std::uint32_t periode);

// The cell (value in bits 0-23, flags in bits 24-30) of a week and place of
// a resource's yearly occupation.
using TOccupationAnnuelle = std::function<std::uint32_t(int semaine, std::int32_t place)>;

// What these tests need from units not built into this library, given when
// they start (absent: the least behaviour said).
struct TServices {
  // The yearly occupation of a resource over weeks: the annual grid of the
  // resource and of the resources linked to it, their courses and
  // unavailabilities (absent: every cell free).
  std::function<TOccupationAnnuelle(std::uint8_t genre, std::uint32_t ressource,
                                    const TypeDomaineHebdomadaire& semaines)>
      OccupationAnnuelle;
  // A sibling of the current child course overlapping its places and week
  // kind concerns the resource (given by the complex courses).
  std::function<bool(std::uint8_t genre, std::uint32_t ressource)> RessourceDansCoursFreres;
  // The list of the resources of a genre is shown deployed (absent: no).
  std::function<bool(std::uint8_t genre)> ListeDeployee;
  // The current course is left out for the period (absent: never).
  std::function<bool(std::uint32_t periode)> EstCoursHorsPeriode;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace zem::WinRessourceLibre
