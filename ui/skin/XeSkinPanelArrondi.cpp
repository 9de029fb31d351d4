/*
 * Flattens a rounded-rectangle path into a polygon with whole-number points to make the region; a
 * radius of 0 skips the path and gives the plain rectangle.
 */
#include "ui/skin/XeSkinPanelArrondi.h"

#include <QPainterPath>

namespace zem::XeSkinPanelArrondi {

QRegion RegionArrondie(int Largeur, int Hauteur, int Rayon) {
  if (Rayon == SansArrondi || Largeur <= 0 || Hauteur <= 0) return {};
  if (Rayon <= 0) return QRegion(0, 0, Largeur, Hauteur);
  QPainterPath forme;
  forme.addRoundedRect(QRectF(0, 0, Largeur, Hauteur), Rayon, Rayon);
  return QRegion(forme.toFillPolygon().toPolygon());
}

}  // namespace zem::XeSkinPanelArrondi
