#pragma once
// The switch of the base checker: on at start; the operations that change
// many records at once turn it off for their time and put it back.

namespace zem::WinConformiteBase {

inline bool VerificateurDeBaseActif = true;

void Initialiser();

}  // namespace zem::WinConformiteBase
