#include "ui/controls/SaisieDuree.h"

namespace zem::SaisieDuree {

IChampSaisie*& ChampDuree() {
  static IChampSaisie* champ = nullptr;
  return champ;
}

}  // namespace zem::SaisieDuree
