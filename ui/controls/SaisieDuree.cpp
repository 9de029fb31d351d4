/*
 * Gives access to the duration field slot of Saisies by reference, so that callers can assign it.
 */
#include "ui/controls/SaisieDuree.h"

namespace zem::SaisieDuree {

IChampSaisie*& ChampDuree() { return Saisies::ChampDuree(); }

}  // namespace zem::SaisieDuree
