#pragma once
// The class correspondence window: the GEP divisions left without class,
// each beside the base class it will lead to.

namespace zem::FicCorrespondanceClasse {

void Initialiser();
void Finaliser();

}  // namespace zem::FicCorrespondanceClasse
