/*
 * Instantiates the weekly vectors for both element types, the list for signed.
 */
#include "framework/VecteurSemaine.h"

namespace zem {

template class TVecteurSemaine<std::uint32_t>;
template class TVecteurSemaine<std::int32_t>;
template class TListeVecteursSemaine<std::int32_t>;

}  // namespace zem
