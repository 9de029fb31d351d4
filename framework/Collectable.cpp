#include "framework/Collectable.h"

namespace zem {

template class TCustomPasse<TTraitsCollecte>;

}  // namespace zem
