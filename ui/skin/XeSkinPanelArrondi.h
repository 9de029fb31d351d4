#pragma once
// The rounded outline of skinned panels and windows: the region of a
// rectangle of that size whose corners are rounded with that radius.

#include <QRegion>

namespace zem::XeSkinPanelArrondi {

// The radius that means square corners (no region).
inline constexpr int SansArrondi = -1;

// The rounded region of a control of that size; an empty region (the whole
// control) for a radius of SansArrondi or an empty size.
QRegion RegionArrondie(int Largeur, int Hauteur, int Rayon);

}  // namespace zem::XeSkinPanelArrondi
