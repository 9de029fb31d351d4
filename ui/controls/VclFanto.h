#pragma once
// The one ghost window of the program: a small borderless window floating
// over everything near the mouse (the ghost of a dragged list cell, the
// information bubble of a cell, the week bubble of the week-set editor).

#include <QFont>
#include <QWidget>

#include <memory>
#include <string>

#include "ui/controls/graphpan.h"

namespace zem {

class TFantome : public QWidget {
  Q_OBJECT

 public:
  explicit TFantome(QWidget* parent = nullptr);

  bool Bulle = false;
  bool AvecQueue = false;
  bool Relief = false;
  bool SousLePoint = false;
  bool QueueADroite = false;
  bool RegionAFaire = true;

  void SetCaption(const std::string& texte);
  std::string Caption() const { return caption_; }
  TColor Couleur = clInfoBk;  // background
  TColor CouleurTexte = clBlack;

  // Sizes the window for its text and look (as its painting does).
  void Disposer();
  // The window's shape in bubble mode.
  QRegion Forme() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  std::string caption_;
};

// What the ghost of a list needs to know of it (the list gives it:
// TZemCustomList::DescriptionFantome).
struct TSourceFantomeListe {
  bool Skinne = false;
  int EtatEdition = 0;  // 4: a deletion is being dragged
  int DefaultColWidth = 64;
  int DefaultRowHeight = 18;
  QFont Police;
};

// What the ghost of a week-set editor needs to know of it (the editor's cell
// strip fills it when it shows the week bubble).
struct TSourceFantomeDomaine {
  int Hauteur = 20;
  bool InfosMois = false;
  int HauteurPoliceMois = 0;
  QFont PoliceLabel;
};

// Where the ghost goes: its left, top and width, and whether the tail points
// right.
struct TPlacementFantome {
  int Gauche = 0, Haut = 0, Largeur = 0;
  bool QueueADroite = false;
};
TPlacementFantome CalculerPlacementFantome(QPoint Point, bool Ajuster, int Largeur, int Hauteur,
                                           int LargeurTexte, bool Bulle, bool AvecQueue,
                                           bool SousLePoint, const QRect& Ecran);

namespace VclFanto {

// The ghost window, or null.
TFantome* Fantome();
TFantome* CreerFantomeDeplacement(const TSourceFantomeListe& Liste);
TFantome* CreerFantomeInfo(const TSourceFantomeListe& Liste);
TFantome* CreerFantomeDomaine(const TSourceFantomeDomaine& Editeur);
// Places the ghost near a screen point (on the nearest monitor in bubble mode).
void PlacerFantome(QPoint Point, bool Ajuster);
// Places it at Point, yellow with black text when PointSouris lies in
// (0, 0, Largeur, Hauteur), else red with white text.
void ColorerFantome(QPoint Point, QPoint PointSouris, int Largeur, int Hauteur);
void DetruireFantome();

}  // namespace VclFanto
}  // namespace zem
