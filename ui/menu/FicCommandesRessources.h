#pragma once
// The operations of the resource commands of the Edit menu whose windows
// are built: the maximum hours and the guaranteed free periods of the
// teachers or classes selected in the current list, installed under the
// names the menus' forwarding table gives them. The current list is
// refreshed after the window closes.

namespace zem::FicCommandesRessources {

void Initialiser();

}  // namespace zem::FicCommandesRessources
