#pragma once
// The system's printers as the toolkit knows them, given to the printer of
// the hand-drawn prints: their names and the default one, their page layout
// as a device mode, their jobs; the page set-up that stands for a driver's
// properties; the file a PDF job writes, asked of the user.

namespace zem::ImprimantesQt {

void Initialiser();
void Finaliser();

}  // namespace zem::ImprimantesQt
