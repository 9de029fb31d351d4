#pragma once
// The menu commands over the formations selected in their list: select all,
// delete, and give them a headcount, a level or a number of students per
// class (one question when several are selected, as the confirmations
// preference says). They open windows, so they live with the screens.

#include <cstdint>

namespace zem::FicCommandesMEF {

void SelectionnerTousLesMEF();
// True when a value was given to the selection.
bool ModifierEffectifDesMEFSelectionnes();
bool ModifierEffectifParClasseDesMEFSelectionnes();
bool ModifierNiveauDesMEFSelectionnes();

// The commands installed under the names the menus call.
void Initialiser();
void Finaliser();

}  // namespace zem::FicCommandesMEF
