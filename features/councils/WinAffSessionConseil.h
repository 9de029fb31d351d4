#pragma once
// The change of a council session's dates as the sessions list and the
// change of school year make it: the placed councils whose day would fall
// outside the new dates are unplaced, unless one of them is imposed and the
// change may not move imposed councils (refused, told); the user is asked
// first when asked to be.

#include <cstdint>

#include "framework/DateHeure.h"

namespace zem::WinAffSessionConseil {

// True when the dates were changed.
bool ChangerDatesSession(std::uint32_t session, bool sansVerrou, bool confirmer,
                         TDateTime nouvelleFin, TDateTime nouveauDebut);

void Initialiser();

}  // namespace zem::WinAffSessionConseil
