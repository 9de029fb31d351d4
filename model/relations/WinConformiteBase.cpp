/*
 * Puts the shared switch of the base checker back to on.
 */
#include "model/relations/WinConformiteBase.h"

namespace zem::WinConformiteBase {

void Initialiser() { VerificateurDeBaseActif = true; }

}  // namespace zem::WinConformiteBase
