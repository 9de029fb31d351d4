#pragma once
// The merge of bases places the merged courses again through the engine:
// each at the place the other base gave it, with its former state, where the
// engine's rules let it go there over its potential weeks, else in failure
// (a course the other base had not placed keeps its state off the grid);
// the placements are then written back into the tables. Installed at the
// program's start.

namespace zem::FusionMoteur {

void Installer();
void Retirer();

}  // namespace zem::FusionMoteur
