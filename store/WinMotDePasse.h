#pragma once
// The consultation password entry: when a base is opened in consultation and
// one of its consultation modes is defined, the password typed chooses the
// mode whose features are in force for the run. This unit holds the checks;
// the dialog (FicMotDePasse) only shows the field and its two buttons.
//
// A wrong password is told to the user after a wait that grows with each
// failure in a row; the user may try again or cancel.

#include <cstdint>
#include <string>
#include <string_view>

namespace zem::WinMotDePasse {

// The mode of the dialog that enters a consultation password (the only one
// this program uses).
inline constexpr std::int32_t ModeConsultation = 5;

// Whether a typed text opens a stored coded password: a password never
// chosen (the no-password marker) opens with an empty entry only; any other
// with exactly its characters, case and accents significant. The clear texts
// are wiped once compared, and the time taken does not depend on where they
// differ.
bool VerifierMotDePasse(std::string_view saisi, std::string_view code);

// Shows a text with the message box as an information with an OK button.
void AfficherInformation(const std::string& texte);

// The validation of a typed consultation password against the modes of the
// current base: mode 1 is tried first, mode 2 only with a non-empty entry.
// The mode accepted (1 or 2) gives its features to the run and clears the
// teacher-mode flag of the connection; 0 when none accepts the text, which
// is told after the wait the failures in a row have earned.
int Valider(std::string_view saisi);

void Initialiser();
void Finaliser();

}  // namespace zem::WinMotDePasse
