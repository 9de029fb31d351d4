#pragma once
// The council sessions as the councils' work group shows them: the session
// every council display works on, the record the creation row edits (a new
// session starts from the settings of the one selected), the entries of a
// session's name and dates, its deletion, and the change of a session's
// dates as the sessions list and the change of school year make it (the
// placed councils whose day would fall outside the new dates are unplaced,
// unless one of them is imposed and the change may not move imposed
// councils: refused, told; the user is asked first when asked to be).

#include <cstdint>
#include <string>
#include <vector>

#include "features/councils/WinSessionConseil.h"
#include "framework/DateHeure.h"

namespace zem::WinAffSessionConseil {

// True when the dates were changed.
bool ChangerDatesSession(std::uint32_t session, bool sansVerrou, bool confirmer,
                         TDateTime nouvelleFin, TDateTime nouveauDebut);

// The session the councils' work group shows (0 for none).
std::uint32_t SessionCourante();
// A session made current (0 or no session: none): the creation row takes a
// copy of its record, or the defaults.
void ChoisirSession(std::uint32_t session);
// What the creation row shows and edits.
TSessionConseil& SessionEnCreation();
void ReinitialiserSessionEnCreation();

// The sessions in name order.
std::vector<std::uint32_t> SessionsDansLOrdre();

// The name typed on a row (0: the creation row). A name in use is refused
// and told, the old name put back into the creation record.
bool SaisirLibelle(std::uint32_t session, const std::string& texte);
// The start date typed on a row (0: the creation row): refused and told
// outside the school year or on a day the school does not work, the
// creation record keeping its previous date; on a session row the end
// follows (not before the start, at most 31 days after it) and the
// session's dates change with their cascade on the councils.
bool SaisirDateDebut(std::uint32_t session, TDateTime date);
// The end date typed on a row. On the creation row, an accepted date
// creates the session from the creation record (its name must be new):
// it becomes current, every teaching course goes in its way, and the
// creation record returns to the defaults; `creee` tells it.
bool SaisirDateFin(std::uint32_t session, TDateTime date, bool* creee = nullptr);
// The end proposed on the creation row: a week after the start.
TDateTime FinProposee();

// The evening frame of a session moved or resized. The new start and end
// are in the session's own places counted from the start of the school day
// (a session place is 60 / PlacesParHeure minutes); the session's record
// keeps its start in timetable places throughout, so that a save or a
// failure meanwhile never writes a start in the wrong unit. A placed
// council that would fall outside refuses the change when it is imposed
// (told), else the user is asked and it is unplaced; the others keep their
// clock time. True when the frame changed.
bool ChangerPlageHoraireSession(std::uint32_t session, std::int32_t nouveauDebut,
                                std::int32_t nouvelleFin);
// The session's start in its own places from the start of the school day.
std::int32_t DebutEnPlacesDeSession(const TSessionConseil& s);

// The clock time of a timetable place of the day as the day's times give
// it: the start of that place, or past the last place the end of the last.
std::string HeureDeLaPlace(std::int32_t place);

// The placed councils of a session (state imposed, always placed, placed).
std::int32_t NombreConseilsPlaces(std::uint32_t session);
// The deletion asked for: refused and told when councils are placed, else
// asked (Oui, Non); true when the session was deleted.
bool DemanderSuppressionSession(std::uint32_t session);

void Initialiser();

}  // namespace zem::WinAffSessionConseil
