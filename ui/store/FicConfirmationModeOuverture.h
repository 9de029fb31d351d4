#pragma once
// The confirmation asked when the base to open is already open for changes
// on another workstation: a skinned confirmation with Yes (open it in
// consultation) and No, the base's path shortened to fit its line.

#include <cstdint>
#include <string>

namespace zem::FicConfirmationModeOuverture {

// The width of the message's lines.
inline constexpr int LargeurLigne = 418;

// Shows the box (title, message lines, question); 6 or 7.
std::int32_t Confirmer(const std::string& Titre, const std::string& Message,
                       const std::string& Question);
// The path shortened with "..." to fit the line less the width, in the
// box's font, of three blanks and the line's pattern.
std::string CheminAffiche(const std::string& Chemin, const std::string& Motif);

// Installs the box in the opening of bases; Finaliser removes it.
void Initialiser();
void Finaliser();

}  // namespace zem::FicConfirmationModeOuverture
