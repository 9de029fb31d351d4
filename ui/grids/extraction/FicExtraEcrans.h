#pragma once
// What the extraction asks of the user on screen: the question of the room
// problem (with its two choices) and the name of a course family, a text
// typed in a skinned dialog.

#include <string>

namespace zem::FicExtraEcrans {

// A dialog titled `titre` asking a text under `invite`, prefilled with the
// text given (at most `longueur` characters); true with the text typed on
// Valider, false when cancelled.
bool SaisirTexte(const std::string& titre, const std::string& invite, std::string& texte,
                 int longueur = 30);

// The extraction's hooks installed, and the extraction of the courses that
// keep a calendar given to the settings' periods page.
void Initialiser();
void Finaliser();

}  // namespace zem::FicExtraEcrans
