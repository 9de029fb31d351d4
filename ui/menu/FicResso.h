#pragma once
// What the resource lists share with the timetable display of zoom grids:
// rows dragged out of a list and released over one of its grids are shown
// in that grid (the first selected row's own resource: a part for a part's
// row; a student with his class made current), never deleted; while they
// are dragged over a grid they turn green. And the head-count columns that
// follow the students management.

#include <string>

#include <cstdint>

class QPoint;

namespace zem::FicResso {

// The zoom grid of the shown timetable display under a point of the
// screen: its number from 1; 0 when none.
int GrilleSousLePoint(const QPoint& global);
// The first selected row of the current list shown in the grid under the
// point; false when no grid is there (the drop is then the list's own).
bool DeposerSurGrilleZoom(const QPoint& global);
// The head-count columns laid out again for the students management: the
// classes list's typed and computed head counts while students are
// managed, else its one head count, the groups' typed and computed ones;
// the list shown takes them at once.
void AdapterColonnesEffectifs();
// The resource a print form offers for the selection: while the current
// list keeps a selection, the second resource's name of the current
// resource-relation record; else empty.
std::string TexteSelectionImpression();

void Initialiser();

}  // namespace zem::FicResso
