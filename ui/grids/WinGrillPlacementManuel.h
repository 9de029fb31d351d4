#pragma once
// "Placement manuel" from the menu: the course selected is brought up on
// the timetable grids of its kind, and there, when it is placed, its block
// is clicked as the user would click it a second time: its current block,
// its best place and the evaluation of its places are shown, ready to be
// dragged. A course that is not placed takes the grids' blocks off instead.

#include <cstdint>
#include <string>

namespace zem {

class TModeleGrilleZoom;

namespace WinGrill {

// The tab of the timetable work group that shows the grids for the current
// list kind: a resource list shows its own kind's tab ("PROF", "CLA",
// "GROUPE", "SALLE"; the current tab for another kind of resource, the
// students), any other list the courses' tab ("COURS").
std::string OngletPlacementManuel(std::uint8_t genreListe);

// The course's block on the grid's row of its day clicked as a second click
// does (the course taken as current, its block, ghost block and evaluation
// shown); false, nothing shown, when the course is not placed or the grid
// has no block of it on that day.
bool PlacementManuel(TModeleGrilleZoom& grille, std::uint32_t cours);

// The course brought up on the grid to be placed by hand (the courses not
// placed window's "Placement manuel"): placed, as PlacementManuel; not
// placed, made the grid's only selected course and clicked as a second
// click does, so that its places are evaluated and its current block stands
// where it could best go, in view. False when the grid shows no block of it.
bool AmenerCours(TModeleGrilleZoom& grille, std::uint32_t cours);

// The grids' current and ghost blocks hidden and the selection's blocks
// painted again: no course is under manual placement.
void AnnulerPlacementManuel(TModeleGrilleZoom& grille);

}  // namespace WinGrill
}  // namespace zem
