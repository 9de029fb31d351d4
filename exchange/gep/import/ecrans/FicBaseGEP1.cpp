#include "exchange/gep/import/ecrans/FicBaseGEP1.h"

namespace zem::FicBaseGEP1 {

void Initialiser() {}
void Finaliser() {}

}  // namespace zem::FicBaseGEP1
