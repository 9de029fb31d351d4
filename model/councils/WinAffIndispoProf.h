#pragma once
// The participants' unavailabilities in a council session as their display
// paints them: for the participants selected in the participants list, the
// places of the session where every one of them is unavailable (a filled
// cell) and where at least one is (a hatched cell); a rectangle dragged
// over the grid makes its places unavailable for each of them, or available
// again when the drag started on a filled cell. With exactly one teacher or
// one student delegate selected, the display shows that teacher's or the
// delegate's class's timetable under the grid.

#include <cstdint>
#include <string>
#include <vector>

#include "model/councils/PlagesDePlaces.h"
#include "model/councils/WinAffParticipantConseil.h"
#include "framework/ArrayOfBit.h"

namespace zem::WinAffIndispoProf {

struct TEnsembles {
  std::int32_t Places = 0;
  TArrayOfBit TousIndisponibles;      // every selected participant unavailable
  TArrayOfBit AuMoinsUnIndisponible;  // at least one
};
// The two sets over the session's places (sized to a multiple of 32);
// empty without a session or without participants.
void Calculer(std::uint32_t session, const std::vector<WinAffParticipantConseil::TParticipant>& p,
              TEnsembles& e);

enum class TAspect : std::uint8_t { Libre, Hachure, Plein };
TAspect AspectCellule(const TEnsembles& e, std::int32_t place);
// A drag that starts on that place makes unavailable (else available).
bool DragRendIndisponible(const TEnsembles& e, std::int32_t place);
// The rectangle shown at once while dragging: its places set or cleared in
// both sets.
void MarquerRectangle(TEnsembles& e, const PlagesDePlaces::TRectangle& r,
                      std::uint32_t placesParJour, bool indisponible);
// The rectangle written for every participant in the session (whole days as
// one range), the sets computed again, the base marked changed.
void Peindre(std::uint32_t session, const std::vector<WinAffParticipantConseil::TParticipant>& p,
             const PlagesDePlaces::TRectangle& r, bool indisponible, TEnsembles& e);

// Whose timetable is shown under the grid: a teacher (kind 1) or a class
// (kind 3), for exactly one teacher or one student delegate; kind 0 else.
struct TObjetEmploiDuTemps {
  std::uint8_t Genre = 0;
  std::uint32_t Numero = 0;
};
TObjetEmploiDuTemps ObjetEmploiDuTemps(const std::vector<WinAffParticipantConseil::TParticipant>& p);

// ---- The grid's layout
// The days in view: six for a session of at most five days (the grid then
// keeps its usual width), else as many as the width holds at 50 pixels a
// day, never more than the session's days nor fewer than one.
int ColonnesVisibles(std::int32_t jours, int largeur);
// The least height of a row, by places per hour (1, 2, 4, 6), lower on a
// screen narrower than 800 pixels so that the evening still fits.
int HauteurMinimaleLigne(std::int32_t placesParHeure, bool ecranEtroit);
// The title for exactly one participant: its civility, its name,
// "Indisponibilités pour la session" and the session's name; empty for none
// or several (the display then counts them or shows its own title).
std::string TitreUnParticipant(std::uint32_t session,
                               const std::vector<WinAffParticipantConseil::TParticipant>& p);

void Initialiser();

}  // namespace zem::WinAffIndispoProf
