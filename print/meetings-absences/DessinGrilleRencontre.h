#pragma once
// The drawing the meeting grids share on paper: the hour grid of a page
// (the hours across, one row a minute, each quarter of an hour a framed box,
// the side scales and their "15 min" marks), a meeting's box in it with the
// corner of the other side's wish and its lines of text shrunk to fit, the
// legend's swatches and the sheet's label "name - n/N". What differs from
// one print to the next (colours, lines, the smallest size) comes in as
// values; the pages' hours are worked out here once for all of them.

#include <QColor>
#include <QPolygonF>
#include <QRectF>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QPainter;

namespace zem {

class TQRVCLBande;

namespace DessinGrilleRencontre {

// The fills of the four wish levels (facultative, wished, indispensable,
// no meeting) and of a box drawn without wishes.
struct TCouleursVoeux {
  std::array<QColor, 4> Voeu;
  QColor SansVoeux;
  // A level outside 0..3 is given no fill (an invalid colour).
  QColor Couleur(std::uint8_t voeu) const { return voeu < 4 ? Voeu[voeu] : QColor(); }
};
// The grids' colours; in a black-and-white run their own greys (the run is
// made in colour so that these greys print as they are).
TCouleursVoeux CouleursVoeux(bool noirEtBlanc);

// The hours one page of a planning shows. Minutes are grid minutes, counted
// from the start of the hour in which the session begins.
struct TPageHeures {
  int PremiereHeure = 0;          // the page's first hour column, from the session's first hour
  std::int32_t Debut = 0, Fin = 0;  // the page's minutes: [Debut, Fin)
  int Colonnes = 0;               // the hour columns the page shows
  std::int32_t PremiereMinuteJour = 0;  // the clock minute of the page's first hour
};
// Hours per page outside 1..24 (a stored record can hold anything) give 5.
int HeuresParPageValides(std::int32_t heures);
// The pages a session takes at that many hours a page (1 at least).
int NombrePagesGrille(std::int32_t debutSession, std::int32_t duree, int heuresParPage);
// Page `page` (from 1): its hours, the last one ending with the session's
// end rounded up to the hour.
TPageHeures PageHeures(std::int32_t debutSession, std::int32_t duree, int heuresParPage, int page);
// The number of columns the width is divided by: filling the width, the
// smaller of the page's hours and the session's; otherwise the page's hours,
// but at least 4 in portrait and 6 in landscape.
int DiviseurColonnes(std::int32_t debutSession, std::int32_t duree, int heuresParPage, bool occuperEspace,
                     bool portrait);

// Where a page's grid lies: the rectangle of its lines, the scales' width
// M, a column's width C and a minute's height w; the first minute row lies
// two minute rows under the rectangle's top (the hours' labels above it).
struct TGrilleHeures {
  QRectF Cadre;
  double Echelle = 0, Colonne = 0, Minute = 0;
  int Colonnes = 0;
  double Gauche() const { return Cadre.left() + Echelle; }
  double HautMinutes() const { return Cadre.top() + 2 * Minute; }
  double BasMinutes() const { return HautMinutes() + 60 * Minute; }
  double Droite() const { return Gauche() + Colonnes * Colonne; }
};
TGrilleHeures GeometrieGrille(const QRectF& cadre, double echelle, int diviseur, int colonnes);

// A meeting's box on a page (u: its grid minute): drawn on the page where it
// starts, in its start hour's column, from its start row down for its whole
// length, cut at the grid's bottom; none when it starts on another page.
std::optional<QRectF> BoiteRencontre(const TGrilleHeures& g, const TPageHeures& page, std::int32_t u,
                                     std::int32_t duree);
// The corner of the other side's wish: a right triangle in the box's
// bottom-right corner whose two sides are min(length, 3) minute rows.
double CoteTriangle(std::int32_t duree, double minute);
QPolygonF TriangleCoin(const QRectF& boite, double cote);

// The meetings a planning lists page by page: so many on its first page,
// so many on each next one. The one count of the pages and of what each
// page lists, which the lines and the drawing both follow, so that every
// meeting is listed once and on a page that was counted.
struct TDecoupageListe {
  int Premiere = 0, Suivantes = 0;
  // The pages of m meetings (1 at least; 1 when a page holds none).
  int NombrePages(std::uint32_t m) const;
  // The first meeting a page lists (its rank from 0) and their number.
  std::pair<std::uint32_t, std::uint32_t> Page(std::uint32_t m, int page) const;
};

// "name - n/N".
std::string LibellePage(const std::string& nom, int page, int pages);

// The texts of one grid's marks and legend.
struct TTextesGrille {
  std::array<std::string, 3> Quarts;  // "15 min", "30 min", "45 min"
};

// A black line of the thinnest pen.
void Trait(TQRVCLBande& b, double x1, double y1, double x2, double y2);
// The band's font in black at a size in points, whatever the report's size.
void DefinirTaille(TQRVCLBande& b, bool gras, double taille);
// Drawing helpers on a report band; each leaves the band's font as it
// found it.
// The page label one line above the line, right-aligned, two points smaller.
void DessinerLibellePage(TQRVCLBande& b, const QRectF& ligne, const std::string& libelle);
// The width of the side scales: "---50 min---" in 8 points.
double LargeurEchelle(TQRVCLBande& b);
// The hours' labels, the quarters' frames, the scales' ticks and marks.
void DessinerGrilleHeures(TQRVCLBande& b, const TGrilleHeures& g, const TPageHeures& page,
                          const TTextesGrille& textes);
// A meeting's box: its fill, the corner (when `coin` is valid), a black
// frame, then its non-empty lines centred, the font made smaller (not under
// `tailleMinimale`) until they fit the box's width and height; a line still
// too wide is shortened with "." (".)" for the first line with a "(").
// `contenues`: a line is written only while a whole line's height is left
// down to the box's bottom (its place is kept all the same).
void DessinerBoite(TQRVCLBande& b, const QRectF& boite, const QColor& fond, const QColor& coin, double cote,
                   const std::vector<std::string>& lignes, int tailleMinimale = 5, bool contenues = false);
// A text word-wrapped from the rectangle's top left, in the band's font.
void EcrireParagraphe(TQRVCLBande& b, const QRectF& r, const std::string& texte, bool gras = false);
// The height of a line of text in the band's font at its current size.
double HauteurTexte(TQRVCLBande& b, bool gras = false);
// A legend's swatch at x in a row of height a: the box cut at its
// bottom-right corner (`entier`) or the corner triangle alone.
void DessinerPastille(TQRVCLBande& b, double x, double haut, double a, const QColor& couleur, bool entier);

}  // namespace DessinGrilleRencontre
}  // namespace zem
