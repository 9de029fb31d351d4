#pragma once
// The skinned wait windows under their print names: the print's window asks
// the user to confirm an interruption and is published to the print loop;
// the others are the skin's own.

#include <string>

#include "print/framework/PatieImp.h"
#include "ui/skin/XePatience.h"

namespace zem::PatienceZEM {

using XePatience::Patienter;
using XePatience::PatienterAvecDonnee;
using XePatience::PatienterAvecParametre;
using XePatience::PatienterBoucle;
using XePatience::PatienterBoucleAvecParametre;
using XePatience::PatienterFiche;
using PatieImp::PatienceCourante;

// The printing hook's skinned routine: the message with a gauge (endless
// without AvecJauge) and, with AvecInterruption, an interrupt button that
// asks to confirm once; the window is published as PatienceCourante while
// the procedure runs, and hidden, freed and unpublished on every path.
void PatienterImpression(const std::string& Message, const PatieImp::TProcedure& Procedure,
                         bool AvecJauge, bool AvecInterruption);

// Installs the skinned print window as the printing hook.
void Initialiser();
void Finaliser();

}  // namespace zem::PatienceZEM
