#pragma once
// The skinned wait windows under their print names: the print's window asks
// the user to confirm an interruption; the others are the skin's own.

#include "ui/skin/XePatience.h"

namespace zem::PatienceZEM {

using XePatience::Patienter;
using XePatience::PatienterBoucle;

// Installs the confirmation of an interrupted print.
void Initialiser();
void Finaliser();

}  // namespace zem::PatienceZEM
