#pragma once
// The entry of a group's name asked by the Edit menu's "Donner un nom au
// groupe" and "Modifier le nom du groupe" (the group-name window of the
// lists), the confirmation of the identification of two groups, and the
// installation of those two commands.

#include <string>

namespace zem::FicNomGroupe {
// The name asked (shown at start, given back); false when cancelled.
bool SaisirNomGroupe(std::string& nom);
void Initialiser();
}  // namespace zem::FicNomGroupe
