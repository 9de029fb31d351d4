#pragma once
// The accomplices of the course the user holds over a zoom grid: while the
// current block is dragged over a place, the courses that take part in a
// violation the course would cause there (a limit of one of its resources
// passed, two subjects that may not meet...) are marked in every open grid,
// so that the user sees which courses to move first. They are forgotten,
// and their marks taken off, when the drag ends or is cancelled.

#include <cstdint>
#include <vector>

namespace zem {

class TModeleGrilleZoom;

namespace WinGrill {

// The accomplices of the course of the grid's current block at the block's
// place and week kind (the provisional ones while it is dragged), over the
// weeks of that kind of the course's periods within the grid's weeks:
// searched afresh, the blocks of the courses marked before and now
// repainted in every open grid. The base's model is read at the first
// search of a hold and kept until it is forgotten.
void ChercherComplices(TModeleGrilleZoom& grille);
// Forgets them and repaints the blocks they were marked on; true when a
// search had been made.
bool AbandonnerComplices();
// A search was made and not forgotten (its list may be empty).
bool ComplicesPresents();
// The accomplices, by course number.
std::vector<std::uint32_t> Complices();
// The kinds of violation (bit n: kind n) an accomplice takes part in; 0 for
// any other course.
std::uint64_t TypesComplice(std::uint32_t cours);

}  // namespace WinGrill
}  // namespace zem
