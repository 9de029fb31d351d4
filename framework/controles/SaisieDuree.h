#pragma once
// The duration entry field's share of the in-place entry state: the open
// duration field (null when none is open).

#include "framework/controles/Saisies.h"

namespace zem::SaisieDuree {

IChampSaisie*& ChampDuree();

}  // namespace zem::SaisieDuree
