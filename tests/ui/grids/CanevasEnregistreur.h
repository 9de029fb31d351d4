#pragma once
// A canvas that draws nothing and records what is written and drawn on it,
// texts measured at 6 pixels a character and 12 a line: what a block
// paints, read by the tests.

#include <QFont>
#include <QPixmap>
#include <QRect>

#include <string>
#include <vector>

#include "ui/controls/Canevas.h"

namespace zem::tests {

class CanevasEnregistreur : public TCanevas {
 public:
  struct TTexte {
    QRect Rect;
    std::string Texte;
    QFont Police;
    TColor Couleur;
    int Ordre = 0;  // among every text and fill recorded
  };
  struct TRemplissage {
    QRect Rect;
    TColor Couleur;
    int Ordre = 0;
  };
  std::vector<TTexte> Textes;
  std::vector<TRemplissage> Remplissages;
  std::vector<QPoint> Images;
  int Hachures = 0;

  void RemplirRect(const QRect& Rect) override {
    if (!PinceauVide) Remplissages.push_back({Rect, CouleurPinceau, ++ordre_});
  }
  void Rectangle(const QRect& Rect) override { RemplirRect(Rect); }
  void Ligne(QPoint, QPoint) override {}
  void Polygone(const QPolygon&) override {}
  void EcrireTexte(const QRect& Rect, const std::string& Texte, std::uint32_t) override {
    Textes.push_back({Rect, Texte, Police, CouleurPolice, ++ordre_});
  }
  void DessinerImage(QPoint Position, const QPixmap&) override { Images.push_back(Position); }
  void Hachurer(const QRect&, int, TColor, TColor) override { ++Hachures; }
  QSize TailleTexte(const std::string& Texte) const override {
    return QSize(6 * static_cast<int>(Texte.size()), 12);
  }

  // A text no later fill covers (at its centre).
  bool Visible(const TTexte& t) const {
    for (const TRemplissage& r : Remplissages)
      if (r.Ordre > t.Ordre && r.Rect.contains(t.Rect.center())) return false;
    return true;
  }

  std::vector<std::string> TextesEcrits() const {
    std::vector<std::string> t;
    for (const TTexte& x : Textes) t.push_back(x.Texte);
    return t;
  }

 private:
  int ordre_ = 0;
};

}  // namespace zem::tests
