/*
 * Instantiates here the pass template that the verification classes derive from.
 */
#include "framework/Verifiable.h"

namespace zem {

template class TCustomPasse<TTraitsVerification>;

}  // namespace zem
