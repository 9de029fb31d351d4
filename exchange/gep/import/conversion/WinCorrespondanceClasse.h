#pragma once
// The rows of the class correspondence window: one per GEP division not yet
// processed, beside the base class it leads to.

namespace zem::WinCorrespondanceClasse {

void Initialiser();
void Finaliser();

}  // namespace zem::WinCorrespondanceClasse
