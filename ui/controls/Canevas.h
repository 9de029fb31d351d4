#pragma once
// The drawing surface on which lists, grids and editors paint, and on which
// their owners paint cells while they walk their records. The owner sets the
// font, the brush and the pen, then calls the primitives; it never reaches
// the painter behind, so that the same drawing code can later be sent to a
// printer or a page preview by another surface.
//
// Rectangles are given as QRect, whose width and height are those of the
// cell: a cell from x = 10 to x = 30 (the right edge excluded) is QRect(10,
// y, 20, h). Lines leave out their end point. Texts are Windows-1252.

#include <QFont>
#include <QPixmap>
#include <QPolygon>
#include <QRect>

#include <cstdint>
#include <string>

#include "ui/controls/graphpan.h"

class QPainter;

namespace zem {

class TCanevas {
 public:
  virtual ~TCanevas() = default;

  // What the next primitives use.
  QFont Police;
  TColor CouleurPolice = clBlack;
  TColor CouleurPinceau = clWhite;
  bool PinceauVide = false;  // shapes are outlined only
  TColor CouleurCrayon = clBlack;
  int EpaisseurCrayon = 1;
  bool CrayonPointille = false;
  // When set, every text written on one line raises it to how many pixels
  // the text passes its rectangle (the lists learn so what they cut).
  int* Debordement = nullptr;

  // Fills the rectangle with the brush (nothing with a clear brush).
  virtual void RemplirRect(const QRect& Rect) = 0;
  // The rectangle filled with the brush and outlined with the pen inside it.
  virtual void Rectangle(const QRect& Rect) = 0;
  // A line from De towards A, A itself left out.
  virtual void Ligne(QPoint De, QPoint A) = 0;
  // A closed polygon filled with the brush and outlined with the pen.
  virtual void Polygone(const QPolygon& Points) = 0;
  // The text in the rectangle, with a transparent background (the rules of
  // graphpan::EcrireTexte: DT_ flags, a centred text that does not fit is
  // written from the left).
  virtual void EcrireTexte(const QRect& Rect, const std::string& Texte, std::uint32_t Format) = 0;
  virtual void DessinerImage(QPoint Position, const QPixmap& Image) = 0;
  // Diagonal lines every Ecart pixels, alternating the two colours after a
  // first one in the pen's colour (graphpan::HachurerRect).
  virtual void Hachurer(const QRect& Rect, int Ecart, TColor CouleurA, TColor CouleurB) = 0;
  // The size of a text on one line in the current font.
  virtual QSize TailleTexte(const std::string& Texte) const = 0;

  int LargeurTexte(const std::string& Texte) const { return TailleTexte(Texte).width(); }
  int HauteurTexte(const std::string& Texte) const { return TailleTexte(Texte).height(); }

  // The cell routines of graphpan, on this surface: fill the rectangle, then
  // write in it less MargeH on each side and MargeHaut at the top.
  void EcrireTexteCellule(const QRect& Rect, int MargeH, int MargeHaut, const std::string& Texte,
                          std::uint32_t Format);
  void EcrireTexteCelluleSansFond(const QRect& Rect, int MargeH, int MargeHaut,
                                  const std::string& Texte, std::uint32_t Format);
  // Texte1 + " " + Texte2 when it fits in the rectangle less its margins, else
  // Texte1 alone; a single non-empty text alone (nothing when both are empty).
  void EcrireTexteAvecComplement(const std::string& Texte1, const std::string& Texte2,
                                 const QRect& Rect, int MargeH, int MargeHaut);
  bool TexteTientDans(const QRect& Rect, const std::string& Texte) const;
  // A frame one pixel wide: Clair on the top and left sides, Ombre on the
  // bottom and right ones (the pen's colour is left at Ombre).
  void Cadre3D(const QRect& Rect, TColor Clair, TColor Ombre);
};

// The surface over a painter (screen, picture, printer). Without a painter
// it only measures texts.
class TCanevasPeintre : public TCanevas {
 public:
  explicit TCanevasPeintre(QPainter* Peintre = nullptr) : peintre_(Peintre) {}

  void DefinirPeintre(QPainter* Peintre) { peintre_ = Peintre; }
  QPainter* Peintre() const { return peintre_; }

  void RemplirRect(const QRect& Rect) override;
  void Rectangle(const QRect& Rect) override;
  void Ligne(QPoint De, QPoint A) override;
  void Polygone(const QPolygon& Points) override;
  void EcrireTexte(const QRect& Rect, const std::string& Texte, std::uint32_t Format) override;
  void DessinerImage(QPoint Position, const QPixmap& Image) override;
  void Hachurer(const QRect& Rect, int Ecart, TColor CouleurA, TColor CouleurB) override;
  QSize TailleTexte(const std::string& Texte) const override;

 private:
  void PreparerCrayon() const;
  QPainter* peintre_;
};

// Puts the surface's font, colours and pen back as they were at the end of a scope.
class TEtatCanevas {
 public:
  explicit TEtatCanevas(TCanevas& Canevas);
  ~TEtatCanevas();
  TEtatCanevas(const TEtatCanevas&) = delete;
  TEtatCanevas& operator=(const TEtatCanevas&) = delete;

 private:
  TCanevas& canevas_;
  QFont police_;
  TColor couleurPolice_, couleurPinceau_, couleurCrayon_;
  bool pinceauVide_, crayonPointille_;
  int epaisseurCrayon_;
};

}  // namespace zem
