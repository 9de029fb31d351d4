#pragma once
// The preferred replacement ranges of a teacher on his week grid, without a
// screen: what each place shows (his courses, wishes and unavailabilities
// over the weeks shown, folded into the A and B fortnights, with the
// priority-1 and priority-2 ranges marked), the stroke of a priority brush
// and the ranges it writes.
//
// Cell flags beyond those of the availabilities: bit 26 a priority-1 range,
// bit 25 a priority-2 range, bit 24 a range that holds in every shown week
// of the fortnight (bit 27 says the same of the wishes and unavailabilities).

#include <cstdint>

#include "framework/Ensemble.h"
#include "model/courses/Occupation.h"
#include "ui/grids/contraintes/WinTraceDispo.h"

namespace zem::WinPlagesRemplacement {

inline constexpr std::uint32_t BitPlein = 0x01000000, BitP2 = 0x02000000, BitP1 = 0x04000000;
// The brush: 0 priority 1, 1 priority 2.
inline constexpr std::uint8_t Priorite1 = 0, Priorite2 = 1;
// The fortnights chosen: bit 0 the A weeks, bit 1 the B weeks.
inline constexpr std::uint8_t Quinzaine1 = 1, Quinzaine2 = 2, Hebdomadaire = 3;

// The weeks a stroke writes: the shown weeks of each chosen fortnight and
// their union (weeks of neither fortnight never get a range here).
struct TSemainesPlages {
  TypeDomaineHebdomadaire Quinzaine1, Quinzaine2, Plages;
};
TSemainesPlages CalculerSemaines(const TypeDomaineHebdomadaire& courantes, std::uint8_t quinzaines);
// The shown weeks hold weeks of both fortnights: the fortnight can be chosen.
bool AvecChoixQuinzaine(const TypeDomaineHebdomadaire& courantes);
// The fortnight (0 A, 1 B) the left and the right halves of a cell show:
// each its own when the shown weeks hold some, else the other one's.
int QuinzaineDeMoitie(const TypeDomaineHebdomadaire& courantes, bool droite);

// The teacher's courses, wishes, unavailabilities and priority ranges over
// the shown weeks.
void RemplirOccupation(std::uint32_t professeur, const TypeDomaineHebdomadaire& courantes,
                       TOccupation& occupation);

// A stroke started on the place takes the brush's priority off: the teacher
// is a substitute and, in each chosen fortnight that has weeks, the place
// already carries it.
bool ModeEffacement(const TOccupation& occupation, std::size_t place, std::uint8_t priorite,
                    const TSemainesPlages& semaines, std::uint8_t quinzaines, bool estRemplacant);
// The brush on one place of the chosen fortnights (courses untouched).
void PeindreCellule(TOccupation& occupation, std::size_t place, std::uint8_t priorite,
                    std::uint8_t quinzaines, bool effacement);
// The stroke over a rectangle, repainted from the copy taken at its start.
void PeindreZone(const TOccupation& initiale, TOccupation& occupation, const TZoneTrace& zone,
                 int placesParJour, std::uint8_t priorite, std::uint8_t quinzaines,
                 bool effacement);

// The stroke written: one range per day column of the rectangle (kind 3 or
// 4) over the weeks of the ranges, then taken off again the places of a
// half-day not worked and those where the teacher teaches in a chosen
// fortnight. A teacher who keeps a range becomes a potential substitute
// (`estRemplacant` set). Nothing is written without weeks. False when a
// write was refused.
bool EnregistrerPlages(std::uint32_t professeur, const TZoneTrace& zone, int placesParJour,
                       std::uint8_t priorite, bool effacement, const TOccupation& occupation,
                       const TSemainesPlages& semaines, bool& estRemplacant);

// The colours of a half cell from its flags.
struct TCouleursDemiCellule {
  bool Plein = false;
  std::uint32_t Fond = 0;
  // The hatch colours, in their order of drawing; the background draws none.
  std::uint32_t Souple = 0, Voeu = 0, Dure = 0, P1 = 0, P2 = 0;
};
// `masque`: a stroke is running over a course of that half; `priorites`:
// the ranges are shown (a substitute, or a stroke running).
TCouleursDemiCellule CouleursDemiCellule(std::uint32_t cellule, bool masque, bool priorites,
                                         std::uint32_t fond);

}  // namespace zem::WinPlagesRemplacement
