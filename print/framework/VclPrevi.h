#pragma once
// The e-mail choice of the timetable prints, kept with the user's settings:
// print every timetable (ImprimerTout) and e-mail a copy to those who asked
// for e-mail (DoublerParMail). The timetable print sends by e-mail when
// DoublerParMail or not ImprimerTout, and prints every page when
// ImprimerTout, else only the pages of those without an address.

#include <cstdint>
#include <istream>
#include <ostream>

#include "framework/Version.h"

namespace zem::VclPrevi {

inline bool ImprimerTout = true;
inline bool DoublerParMail = true;

void InitialiserOptions();
// Each flag as a block of one byte, ImprimerTout first; reading stops at the
// first block that fails. No stream: nothing, and true.
bool EcrireOptions(std::ostream* Flux);
bool LireOptions(std::istream* Flux);
// The two bytes as an old settings file of version 9.0.0.0 or later holds
// them; an older file holds none (true, nothing read).
bool LireOptionsAncienFormat(std::istream& Flux, const TypeVersion& VersionFichier);

// The settings file's preview section.
void Initialiser();
void Finaliser();

}  // namespace zem::VclPrevi
