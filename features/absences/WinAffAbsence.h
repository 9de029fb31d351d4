#pragma once
// What the absence windows share beyond the absences' logic: the deletion of
// every absence of the teachers selected in the teachers list (a command of
// the Edit menu).

#include <cstdint>
#include <vector>

namespace zem::WinAffAbsence {

// Asks first ("WinAffAbsenceConfirmerSuppressionAbsencesProfs"); every
// absence of the selected teachers is then deleted, their computed values
// marked for update, and the display refreshed.
void SupprimerAbsencesProfesseursSelectionnes();
// The same without asking, for the teachers given.
void SupprimerAbsencesProfesseurs(const std::vector<std::uint32_t>& professeurs);

void Initialiser();

}  // namespace zem::WinAffAbsence
