#pragma once
// A base built from the GEP folder of the generated collège, as a school
// builds its base from GEP before it sends its timetable back.

#include <string>

namespace zem::tests {

// The generated collège and its GEP folder written under `dossier`, then the
// current base (slot 0) made anew and built from that folder, its weeks made
// GEP's as the user does before an export. False, with the reason, when a
// step fails.
bool ConstruireBaseDuDossierGEPDuCollege(const std::string& dossier, std::string& erreur);

}  // namespace zem::tests
