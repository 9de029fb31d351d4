#pragma once
// The painting shared by the week grids of availabilities: a cell (or a half
// of one) filled and hatched from the colours its flags give, the hatching
// running on from its neighbours, and the lines of the mid-day break.

#include <QRect>

#include <cstdint>

namespace zem {

class TCanevas;

namespace PeintureDispo {

// Filled with `fond`; when hatched, the three colours drawn at the phases
// 3, 7 and 11 of the 12-pixel period (a colour equal to the grid's colour
// draws nothing); column index along the halves, row.
void PeindreCouleurs(TCanevas& canevas, const QRect& rect, std::uint32_t fond, bool hachuree,
                     std::uint32_t souple, std::uint32_t voeu, std::uint32_t dure, int colonne,
                     int ligne, int phaseColonne, int phaseLigne);
// The mid-day break on a cell of a place of the day: a line under its first
// place, another over its last.
void LignesPause(TCanevas& canevas, const QRect& rect, int place);

}  // namespace PeintureDispo
}  // namespace zem
