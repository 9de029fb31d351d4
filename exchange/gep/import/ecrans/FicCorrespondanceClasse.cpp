#include "exchange/gep/import/ecrans/FicCorrespondanceClasse.h"

namespace zem::FicCorrespondanceClasse {

void Initialiser() {}
void Finaliser() {}

}  // namespace zem::FicCorrespondanceClasse
