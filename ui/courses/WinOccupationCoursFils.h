#pragma once
// Where a child course can go inside its parent: for each place of the
// parent's span, how many of the child's resources (and the resources
// linked to them) are already busy there, week A and week B apart. A
// resource of several occurrences counts busy only where its load plus the
// child's own links with it exceed its occurrences.

#include <cstdint>

#include "model/courses/Occupation.h"

namespace zem::WinOccupationCoursFils {

// The current course is the child; the occupation gets one cell per place
// of its parent's span (A and B), counted from the span's first place.
void OccupationRessourcesCoursFils(TOccupation& occupation);

// One resource (and the resources linked to it when asked) counted into the
// occupation for the child's parent: multiplicity m, the child's links with
// it n.
void OccupationRessource(std::uint8_t genre, std::uint32_t ressource, std::int32_t multiplicite,
                         std::int32_t liens, std::uint32_t pere, TOccupation& occupation);

}  // namespace zem::WinOccupationCoursFils
