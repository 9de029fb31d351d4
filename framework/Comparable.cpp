#include "framework/Comparable.h"

#include <functional>

namespace zem {

int TCustomComparable::Comparer(TObject* a, TObject* b, int option) {
  auto* ca = dynamic_cast<IComparable*>(a);
  if (ca != nullptr && dynamic_cast<IComparable*>(b) != nullptr) return ca->Comparer(b, option);
  const std::less<const TObject*> avant;
  return avant(a, b) ? -1 : avant(b, a) ? 1 : 0;
}

}  // namespace zem
