/*
 * Forwards to the slot kept in Saisies, holding no state itself.
 */
#include "framework/controles/SaisieDuree.h"

namespace zem::SaisieDuree {

IChampSaisie*& ChampDuree() { return Saisies::ChampDuree(); }

}  // namespace zem::SaisieDuree
