#pragma once
// What the absence windows share beyond the absences' logic: the deletion of
// every absence of the teachers selected in the teachers list (a command of
// the Edit menu).

#include <cstdint>
#include <string>
#include <vector>

namespace zem::WinAffAbsence {

// Asks first ("WinAffAbsenceConfirmerSuppressionAbsencesProfs"); every
// absence of the selected teachers is then deleted, their computed values
// marked for update, and the display refreshed.
void SupprimerAbsencesProfesseursSelectionnes();
// The same without asking, for the teachers given.
void SupprimerAbsencesProfesseurs(const std::vector<std::uint32_t>& professeurs);

// The text of a range of calendar places: "15/09 de 08h00 à 10h00" within a
// day, "15/09 à 08h00 au 16/09 à 12h00" over several.
std::string TexteDatesAbsence(std::int32_t debut, std::int32_t fin);

void Initialiser();

}  // namespace zem::WinAffAbsence
