/*
 * Builds the cell and frame routines out of a few primitives, then carries those primitives out
 * with a QPainter. The public fields are the only drawing state: each primitive copies the pen,
 * brush or font it needs to the painter just before use, so callers change the fields and never
 * the painter. Without a painter the primitives do nothing, but texts can still be measured.
 * TEtatCanevas saves the fields for a scope and restores them at its end.
 */
#include "ui/controls/Canevas.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>

#include <cstdlib>

#include "ui/controls/ChaineQt.h"

namespace zem {

void TCanevas::EcrireTexteCellule(const QRect& Rect, int MargeH, int MargeHaut,
                                  const std::string& Texte, std::uint32_t Format) {
  RemplirRect(Rect);
  EcrireTexteCelluleSansFond(Rect, MargeH, MargeHaut, Texte, Format);
}

void TCanevas::EcrireTexteCelluleSansFond(const QRect& Rect, int MargeH, int MargeHaut,
                                          const std::string& Texte, std::uint32_t Format) {
  // The side margin is taken off both left and right; the bottom has none.
  EcrireTexte(Rect.adjusted(MargeH, MargeHaut, -MargeH, 0), Texte, Format);
}

bool TCanevas::TexteTientDans(const QRect& Rect, const std::string& Texte) const {
  const QSize t = TailleTexte(Texte);
  return t.width() <= Rect.width() && t.height() <= Rect.height();
}

// With both texts empty it returns before the fill, so the cell keeps whatever was there.
// Otherwise the whole cell is filled, margins included.
void TCanevas::EcrireTexteAvecComplement(const std::string& Texte1, const std::string& Texte2,
                                         const QRect& Rect, int MargeH, int MargeHaut) {
  if (Texte1.empty() && Texte2.empty()) return;
  std::string texte = Texte1.empty() ? Texte2 : Texte1;
  if (!Texte1.empty() && !Texte2.empty()) {
    const std::string complet = Texte1 + " " + Texte2;
    // Measured on the space really left for writing: a cell 100 wide with side margins of 4 leaves
    // 92 pixels, and a joined text of 93 falls back to Texte1.
    if (TexteTientDans(Rect.adjusted(MargeH, MargeHaut, -MargeH, 0), complet)) texte = complet;
  }
  EcrireTexteCellule(Rect, MargeH, MargeHaut, texte, 0);
}

void TCanevas::Cadre3D(const QRect& Rect, TColor Clair, TColor Ombre) {
  const int g = Rect.x(), h = Rect.y();
  // The last column and row inside the rectangle: x = 10 with a width of 20 gives 29.
  const int d = Rect.x() + Rect.width() - 1, b = Rect.y() + Rect.height() - 1;
  CouleurCrayon = Clair;
  Ligne(QPoint(g, b), QPoint(g, h));
  Ligne(QPoint(g, h), QPoint(d, h));
  CouleurCrayon = Ombre;
  Ligne(QPoint(d, h), QPoint(d, b));
  // Lines leave out their end point, so this one aims one pixel past the left side to cover the
  // bottom left corner. That corner, first drawn in Clair, ends in Ombre, as does the top right
  // one.
  Ligne(QPoint(d, b), QPoint(g - 1, b));
}

// Needs a painter: the callers test for it first. A width below 1 counts as 1, and flat caps keep
// thick lines from running past their ends.
void TCanevasPeintre::PreparerCrayon() const {
  QPen crayon(VersQColor(CouleurCrayon));
  crayon.setWidth(EpaisseurCrayon < 1 ? 1 : EpaisseurCrayon);
  crayon.setStyle(CrayonPointille ? Qt::DotLine : Qt::SolidLine);
  crayon.setCapStyle(Qt::FlatCap);
  peintre_->setPen(crayon);
}

void TCanevasPeintre::RemplirRect(const QRect& Rect) {
  if (!peintre_ || PinceauVide || Rect.isEmpty()) return;
  peintre_->fillRect(Rect, VersQColor(CouleurPinceau));
}

void TCanevasPeintre::Rectangle(const QRect& Rect) {
  if (!peintre_ || Rect.isEmpty()) return;
  RemplirRect(Rect);
  PreparerCrayon();
  peintre_->setBrush(Qt::NoBrush);
  // QPainter draws an outline one pixel beyond the given width and height with a pen of 1; taking
  // one off each keeps it inside the cell. The brush is cleared first because the inside is
  // already filled.
  peintre_->drawRect(Rect.adjusted(0, 0, -1, -1));
}

void TCanevasPeintre::Ligne(QPoint De, QPoint A) {
  if (!peintre_ || De == A) return;
  PreparerCrayon();
  // The end point is left out: the last pixel drawn is one step before it
  // along the line (horizontal, vertical and diagonal lines are the ones
  // the program draws).
  const int dx = A.x() - De.x(), dy = A.y() - De.y();
  const bool droite = dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy);
  // Steps back by the sign of each difference: from (2, 2) to (2, 6) the line stops at (2, 5). On
  // other slopes no such whole step lies on the line, so A is kept.
  const QPoint fin = droite ? A - QPoint((dx > 0) - (dx < 0), (dy > 0) - (dy < 0)) : A;
  // A line to the neighbouring pixel shrinks to its starting point, drawn as a single point.
  if (fin == De)
    peintre_->drawPoint(De);
  else
    peintre_->drawLine(De, fin);
}

void TCanevasPeintre::Polygone(const QPolygon& Points) {
  if (!peintre_ || Points.isEmpty()) return;
  PreparerCrayon();
  if (PinceauVide)
    peintre_->setBrush(Qt::NoBrush);
  else
    peintre_->setBrush(VersQColor(CouleurPinceau));
  peintre_->drawPolygon(Points);
  // Leaves the painter without a brush, so that a later outline is not filled by accident.
  peintre_->setBrush(Qt::NoBrush);
}

// Debordement is only ever raised, so it keeps the worst excess over several texts until its owner
// resets it. A centred text 50 wide in a cell of 48 counts 50 + 3 - 48 = 5. Empty texts, texts
// that may wrap and a surface without painter leave it alone.
void TCanevasPeintre::EcrireTexte(const QRect& Rect, const std::string& Texte,
                                  std::uint32_t Format) {
  if (!peintre_ || Texte.empty()) return;
  // A centred text keeps centred only with 3 pixels to spare (graphpan's rule).
  if (Debordement && (Format & DT_WORDBREAK) == 0)
    *Debordement = std::max(*Debordement, LargeurTexte(Texte) + ((Format & DT_CENTER) ? 3 : 0) -
                                              Rect.width());
  peintre_->setFont(Police);
  peintre_->setPen(VersQColor(CouleurPolice));
  graphpan::EcrireTexte(*peintre_, Rect, Texte, Format);
}

void TCanevasPeintre::DessinerImage(QPoint Position, const QPixmap& Image) {
  if (!peintre_ || Image.isNull()) return;
  peintre_->drawPixmap(Position, Image);
}

void TCanevasPeintre::Hachurer(const QRect& Rect, int Ecart, TColor CouleurA, TColor CouleurB) {
  if (!peintre_) return;
  PreparerCrayon();
  graphpan::HachurerRect(*peintre_, Rect, Ecart, CouleurA, CouleurB);
  // The hatching works with the painter's own pen; its final colour is copied back so that the
  // field and the painter agree.
  CouleurCrayon = DepuisQColor(peintre_->pen().color());
}

// Uses the font field and not the painter's, hence works without one. The height is that of a line
// in this font, whatever the text.
QSize TCanevasPeintre::TailleTexte(const std::string& Texte) const {
  const QFontMetrics m(Police);
  return QSize(m.horizontalAdvance(VersQString(Texte)), m.height());
}

// Keeps a reference to the surface, which must outlive this object. Debordement is not saved: what
// is measured within the scope stays known after it.
TEtatCanevas::TEtatCanevas(TCanevas& Canevas)
    : canevas_(Canevas),
      police_(Canevas.Police),
      couleurPolice_(Canevas.CouleurPolice),
      couleurPinceau_(Canevas.CouleurPinceau),
      couleurCrayon_(Canevas.CouleurCrayon),
      pinceauVide_(Canevas.PinceauVide),
      crayonPointille_(Canevas.CrayonPointille),
      epaisseurCrayon_(Canevas.EpaisseurCrayon) {}

TEtatCanevas::~TEtatCanevas() {
  canevas_.Police = police_;
  canevas_.CouleurPolice = couleurPolice_;
  canevas_.CouleurPinceau = couleurPinceau_;
  canevas_.CouleurCrayon = couleurCrayon_;
  canevas_.PinceauVide = pinceauVide_;
  canevas_.CrayonPointille = crayonPointille_;
  canevas_.EpaisseurCrayon = epaisseurCrayon_;
}

}  // namespace zem
