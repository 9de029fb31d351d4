#pragma once
// A resource added to, replaced in or removed from the selected courses,
// over the weeks each course may change, keeping the rules of the course
// model: a co-teaching course keeps two teachers, a course never loses its
// only resource, a child course is never edited directly. The change itself
// goes through the replacement of a course's resource.

#include <cstdint>
#include <vector>

#include "framework/Ensemble.h"

namespace zem::WinEdite {

// The edition under way: the genre changed, the resource replaced or removed
// (0 when adding), several courses at once.
inline std::uint8_t GenreEdite = 0;
inline std::uint32_t RessourceEditee = 0;
inline bool TraitementDePlusieursCours = false;

// The resource is the only one of the current course during W (a group: no
// more resources than its components); the period where it is, when W is
// not the whole year, in the course's calendar.
bool EstRessourceUniqueSurPeriode(std::uint8_t genre, std::uint32_t numero,
                                  const TypeDomaineHebdomadaire& w, std::uint32_t& periode);

// The change on the current course: RessourceEditee replaced by `nouvelle`
// (added when RessourceEditee is 0, removed when `nouvelle` is 0). False,
// the course unchanged, when a rule refuses (the co-teaching and
// only-resource refusals are told).
bool ChangerRessourceCoursCourant(std::uint32_t nouvelle);

// Each chosen resource in turn (a room once per occurrence asked) applied
// to each course; the courses changed.
std::vector<std::uint32_t> AppliquerChoix(const std::vector<std::uint32_t>& cours,
                                          const std::vector<std::uint32_t>& choisis);

void Initialiser();

}  // namespace zem::WinEdite
