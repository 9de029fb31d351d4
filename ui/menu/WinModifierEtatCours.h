#pragma once
// The state commands of the menus. The courses are those of the course
// selection, or the extracted courses of the displayed period. Every state
// change (unplaced, locked, unlocked, fixed or variable) is the course
// list's operation, with its questions and refusals by displayed and closed
// period; so is the interclass flag, changed on each course's modifiable
// weeks. The menu's changes of one property of the selected courses
// (duration, label, weighting, alternation, discipline, site, export
// status) are installed here too.

#include <cstdint>
#include <vector>

#include "ui/courses/WinEtatCours.h"

namespace zem::WinModifierEtatCours {

// The actions, as the menu items' Tags give them (the Tag divided by 2):
// the state operations' codes.
using TAction = WinEtatCours::TOperation;
using enum WinEtatCours::TOperation;

// The action on the courses; true when something changed.
bool ModifierEtatCours(bool surSelection, std::uint8_t action, bool confirmer);

// The menus' state operation installed ("WinAffCours.ModifierEtatCours",
// given the item's Tag), and the delete of the course list's selection
// ("WinAffCours.SupprimerSelection"): by the main menu's screens, as they
// ask their questions.
void InstallerOperation();
void Initialiser();

}  // namespace zem::WinModifierEtatCours
