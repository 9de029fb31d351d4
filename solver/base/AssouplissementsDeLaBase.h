#pragma once
// The relaxation set of the main base: the program's one set, made with the
// relaxations a base starts with, filled from the block the base's
// parameters store and written back into it when the base is saved.

#include "solver/placement/violations/WinAssouplissement.h"

namespace zem::AssouplissementsDeLaBase {

// The set (made at the first call).
TJeuDAssouplissements& AssouplissementsCourants();

// The base's parameters read and write their block through the set.
void Installer();
void Retirer();

}  // namespace zem::AssouplissementsDeLaBase
