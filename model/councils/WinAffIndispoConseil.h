#pragma once
// The councils' unavailabilities painted on the session's grid: a rectangle
// of cells dragged with the mouse makes its places unavailable for every
// selected council, or available again when the drag started on a place
// already unavailable; a cell shows whether some, all or none of the
// selected councils are unavailable there, and whether a participant is.

#include <cstdint>
#include <vector>

#include "model/councils/PlagesDePlaces.h"
#include "model/councils/WinRbCns.h"

namespace zem::WinAffIndispoConseil {

enum class TAspectCellule {
  Libre,
  Indisponible,             // filled with the unavailable colour
  ParticipantIndisponible,  // one council, free, a participant unavailable: hatched in white
  CertainsIndisponibles,    // several, some unavailable: hatched in red
  TousSansMarque,           // several, marked all without some: hatched lime and red
};
// How a cell of the place looks for the rubric's selection.
TAspectCellule AspectCellule(std::int32_t place, const TDonneesRubriqueConseils& d);

// Whether a drag that starts on this place sets unavailability (else it
// clears it).
bool DragRendIndisponible(std::int32_t place, const TDonneesRubriqueConseils& d);

// The drag's rectangle (days as columns, places of the day as rows) written
// for every selected council, the rubric computed again and the base marked
// changed. Whole days are written as one range.
void PeindreRectangle(const PlagesDePlaces::TRectangle& r, bool indisponible, TDonneesRubriqueConseils& d);

}  // namespace zem::WinAffIndispoConseil
