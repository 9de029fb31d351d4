#pragma once
// The operations of the resource commands of the Edit menu whose windows
// are built, installed under the names the menus' forwarding table gives
// them: the maximum hours and the guaranteed free periods of the teachers or
// classes selected in the current list (the list refreshed after the window
// closes), and the colour of the selected subjects.

namespace zem::FicCommandesRessources {

void Initialiser();

}  // namespace zem::FicCommandesRessources
