#pragma once
// A substitution of resources in course links applied to the current base:
// the courses concerned are taken off the grid on the weeks replaced, the
// weeks of each link move to a link with the new resource (widening the
// course's link to it when there is one, creating one otherwise, keeping
// the teacher tied to a room), the replaced link losing them (deleted when
// none is left, on the parent course too for a child), and the courses are
// placed back where they were. The room groups concerned have their
// priorities brought up to date. It is one change of the base: when a
// change is refused on the way, every other is taken back.

#include <cstdint>

#include "solver/control/WinSubstitutionRessource.h"

namespace zem::SubstitutionRessourceBase {

// The substitution applied: to every link that has an entry, or only to the
// links of the given course (0: all). False, the base as it was, when a
// change of its tables was refused.
bool Appliquer(TSubstitutionRessources& substitution, std::uint32_t cours = 0);

}  // namespace zem::SubstitutionRessourceBase
