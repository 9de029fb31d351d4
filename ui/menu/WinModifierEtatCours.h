#pragma once
// The placement state of a set of courses changed from the menus: unplaced,
// locked at the same place or always placed, unlocked, made fixed or
// variable, their interclass flag set or cleared. The courses are those of
// the course selection, or the extracted courses of the displayed period;
// only teaching courses that are not child courses are changed, a father's
// children taking its new state. Every change is made under one journal: a
// record refused gives the base back as it was.
//
// This is the least the menus need while the course list's own state
// operations (their texts by period, the split of a course over closed
// periods) are not built: one confirmation, one refusal when no course can
// take the change.

#include <cstdint>
#include <vector>

namespace zem::WinModifierEtatCours {

// The actions, as the menu items' Tags give them (the Tag divided by 2).
enum TAction : std::uint8_t {
  Depositionner = 0,
  VerrouillerMemePlace = 1,
  VerrouillerToujoursPlace = 2,
  DeverrouillerToujoursPlace = 3,
  ActiverInterclasse = 4,
  DesactiverInterclasse = 5,
  DeverrouillerMemePlace = 6,
  RendreFixe = 7,
  RendreVariable = 8,
  DeverrouillerToujoursPlaceEtDepositionner = 9,
  DeverrouillerMemePlaceEtDepositionner = 10,
};

// The state a course in a state takes under an action that changes states
// (the same state when the action leaves it as it is).
std::uint8_t NouvelEtat(std::uint8_t action, std::uint8_t etat);

// The courses an action works on: the selection's, or the extracted courses
// of the displayed period; teaching courses that are not children.
std::vector<std::uint32_t> CoursConcernes(bool surSelection);

// The action on the courses, asked first when confirmations are asked for;
// true when something changed.
bool ModifierEtatCours(bool surSelection, std::uint8_t action, bool confirmer);

// The menus' state operation installed ("WinAffCours.ModifierEtatCours",
// given the item's Tag): by the main menu's screens, as it asks its
// questions.
void InstallerOperation();
void Initialiser();

}  // namespace zem::WinModifierEtatCours
