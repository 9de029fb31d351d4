/*
 * Draws the export status of a course: a cross loaded by name for a course kept out, or a framed
 * letter made with the canvas's pen, brush and font. Dessiner does the drawing in a given zone,
 * and Pictogramme calls it on a pixmap of its own.
 */
#include "ui/controls/PictogrammesExport.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

#include "ui/controls/Canevas.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/controls/graphpan.h"

namespace zem::PictogrammesExport {

namespace {

// The main window's cross, loaded once (a picture, not a pixmap, so that it
// may outlive the application object).
const QImage& Croix() {
  // The first call settles the picture for the whole run, so the image resources must be
  // registered before it; the blank returned for an unknown name would be kept too.
  static const QImage croix =
      Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "CocheCroixRouge");
  return croix;
}

}  // namespace

void Dessiner(TCanevas& c, TStatut Statut, bool Avertissement, const QRect& Zone) {
  if (Statut == TStatut::PasExporte) {
    if (Croix().isNull()) return;
    QPixmap p = QPixmap::fromImage(Croix());
    // The cross is reduced to fit but not enlarged; the floor of 1 keeps the target size valid for
    // an empty zone.
    if (p.width() > Zone.width() || p.height() > Zone.height())
      p = p.scaled(std::max(Zone.width(), 1), std::max(Zone.height(), 1), Qt::KeepAspectRatio,
                   Qt::SmoothTransformation);
    c.DessinerImage(QPoint(Zone.left() + (Zone.width() - p.width()) / 2,
                           Zone.top() + (Zone.height() - p.height()) / 2),
                    p);
    return;
  }
  // A letter on white in a frame of its colour.
  const int t = std::min({Zone.width() - 2, Zone.height() - 2, 12});
  // A 16 x 16 zone gives min(14, 14, 12) = 12; a 4 x 4 zone gives 2, too small for a letter in a
  // frame, and nothing is drawn.
  if (t <= 2) return;
  const QRect r(Zone.center().x() - t / 2, Zone.center().y() - t / 2, t, t);
  const TEtatCanevas etat(c);
  const TColor couleur = Avertissement ? clRed : clBlack;
  c.PinceauVide = false;
  c.CouleurPinceau = clWhite;
  c.CouleurCrayon = couleur;
  c.EpaisseurCrayon = 1;
  c.CrayonPointille = false;
  c.Rectangle(r);
  QFont police = c.Police;
  police.setBold(true);
  // Two pixels less than the frame: a square of 12 takes letters of 10.
  police.setPixelSize(std::max(t - 2, 1));
  c.Police = police;
  c.CouleurPolice = couleur;
  c.EcrireTexte(r, Statut == TStatut::Service ? "S" : "E", DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

QPixmap Pictogramme(TStatut Statut, bool Avertissement, int Taille) {
  QPixmap p(Taille, Taille);
  p.fill(Qt::white);
  QPainter peintre(&p);
  TCanevasPeintre c(&peintre);
  Dessiner(c, Statut, Avertissement, QRect(0, 0, Taille, Taille));
  return p;
}

}  // namespace zem::PictogrammesExport
