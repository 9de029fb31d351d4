#pragma once
// The print settings file of a base of the former file format (".Imp"),
// after its header: the blocks of the print windows in the order that
// version wrote them, each at the size of the file's own version, most of
// them skipped, then the table of the list prints' saved parameters, the
// printer's device modes and the print preview's two choices. The base
// code reads the file's header and hands the rest over here; a block that
// ends short, or a table whose records do not fit in the file, makes the
// whole file bad, and the base code then gives every print setting its
// defaults.
//
// The blocks of the web publication, of the print dispatcher's table and of
// the preview belong to units above this one: their owners give their
// readers when they start.

#include <functional>
#include <istream>

#include "framework/Version.h"
#include "store/WinOldFichier.h"

namespace zem::ParametresImpressionAnciens {

struct TServices {
  // The web publication's block of the timetables.
  std::function<bool(std::istream& flux, const TypeVersion& version)> LireParametresHTML;
  // The table of the list prints' saved parameters.
  std::function<bool(std::istream& flux, const TypeVersion& version)> LireTableParametres;
  // The preview's two choices.
  std::function<bool(std::istream& flux, const TypeVersion& version)> LireOptionsApercu;
};
inline TServices Services;

// Everything the file holds after its header; false at the first block that
// cannot be read whole.
bool Lire(std::istream& flux, const WinOldFichier::TEnteteImpression& entete);

// Declares the hooks and gives the base code this reader.
void Initialiser();
void Finaliser();

}  // namespace zem::ParametresImpressionAnciens
