#pragma once
// The current block of the grid the user works in, followed by the other
// grids of the timetable display: while it is dragged and when it is
// dropped, the current block each of them shows for the same course takes
// its row, place, duration and week kind, so that every grid tells where
// the course is going.

namespace zem {

class TModeleGrilleZoom;

namespace WinGrill {

// When the grid is one of the timetable display's grids and its current
// block lies on a row: every other grid of the display whose current block
// lies on a row gives it, its visibility kept, the block's course, the row
// of the same index, its place, duration and week kind, its provisional
// ones and its week-switch permissions, and brings it to the front.
void RecopierBlocCourant(TModeleGrilleZoom& grille);

}  // namespace WinGrill
}  // namespace zem
