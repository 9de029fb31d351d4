#pragma once
// What the settings pages show of the parts of the program above them: the
// panel of the automatic placement's preferences on the course placement
// page, installed when the program's screens start.

namespace zem::PagesParametresZEM {

void Initialiser();
void Finaliser();

}  // namespace zem::PagesParametresZEM
