/*
 * Forwards to Saisies::ChampDuree, by reference, so callers can also replace the pointer.
 */
#include "ui/controls/logique/SaisieDuree.h"

namespace zem::SaisieDuree {

IChampSaisie*& ChampDuree() { return Saisies::ChampDuree(); }

}  // namespace zem::SaisieDuree
