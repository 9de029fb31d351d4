#include "exchange/gep/import/conversion/WinCorrespondanceClasse.h"

namespace zem::WinCorrespondanceClasse {

void Initialiser() {}
void Finaliser() {}

}  // namespace zem::WinCorrespondanceClasse
