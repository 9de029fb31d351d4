/*
 * Builds, places and paints one floating caption window, either a plain box or a masked bubble
 * with an optional tail. Each creator function replaces the previous window and sets its look; the
 * placing function then measures the caption, asks a calculation without side effects for the
 * position, and sizes, moves and shows the window. The shape is computed from the current size and
 * tail side, and a flag delays the mask update until the next paint. A creator must run first:
 * placing or colouring does nothing while no window exists.
 */
#include "ui/controls/VclFanto.h"
#include "ui/controls/ChaineQt.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <algorithm>

namespace zem {

namespace {

// Returned by reference so that callers can replace or empty the one owner; it holds null until a
// creator runs.
std::unique_ptr<TFantome>& Instance() {
  static std::unique_ptr<TFantome> fantome;
  return fantome;
}

// A point in a gap between monitors falls back to the primary screen, and a fixed rectangle serves
// when there is no screen. Without moniteur the area spans the whole virtual desktop, so a plain
// ghost can cross from one monitor to another.
QRect EcranDe(QPoint p, bool moniteur) {
  QScreen* e = QGuiApplication::screenAt(p);
  if (!e) e = QGuiApplication::primaryScreen();
  if (!e) return QRect(0, 0, 1024, 768);
  return moniteur ? e->geometry() : e->virtualGeometry();
}

// A rounded rectangle from (x1, y1) to (x2, y2), corners of diameter r.
QPainterPath RectangleArrondi(int x1, int y1, int x2, int y2, int r) {
  QPainterPath p;
  p.addRoundedRect(QRectF(x1, y1, x2 - x1, y2 - y1), r / 2.0, r / 2.0);
  return p;
}

}  // namespace

TPlacementFantome CalculerPlacementFantome(QPoint Point, bool Ajuster, int Largeur, int Hauteur,
                                           int LargeurTexte, bool Bulle, bool AvecQueue,
                                           bool SousLePoint, const QRect& Ecran) {
  TPlacementFantome r;
  const int eg = Ecran.left(), eh = Ecran.top();
  // These edges are exclusive, one past the last pixel, unlike QRect::right() and bottom().
  const int ed = Ecran.left() + Ecran.width(), eb = Ecran.top() + Ecran.height();
  int x = Point.x(), y = Point.y();
  const int W = Largeur, H = Hauteur;
  // Above the point, the window is raised by three quarters of its height: with H = 20 and y =
  // 100, its top is at 85.
  const int a = 3 * H / 4;
  if (Bulle) {
    if (AvecQueue) y += 5;
    // With Ajuster, an x too far right is kept as it is, because the tail flip below needs the
    // real point.
    if (x < eg)
      r.Gauche = eg + 3;
    else if (x > ed - W - 3 && !Ajuster)
      r.Gauche = ed - W - 3;
    else
      r.Gauche = x;
    if (SousLePoint)
      r.Haut = y < eh ? eh + 3 : (y > eb - H - 3 ? eb - H - 3 : y);
    else
      r.Haut = y < a ? 0 : (y > eb - H - a ? eb - H - a : y - a);
    r.Largeur = LargeurTexte + 26;
  } else {
    r.Gauche = x < eg ? eg + 3 : (x > ed - W - 3 ? ed - W - 3 : x + 3);
    if (SousLePoint)
      r.Haut = y < eh ? eh + 3 : (y > eb - H - 3 ? eb - H - 3 : y + 3);
    else
      r.Haut = y < a ? 0 : (y > eb - H - a ? eb - H - a : y - a);
    r.Largeur = LargeurTexte + 10;
  }
  if (Ajuster) {
    const int w = r.Largeur;
    if (Bulle) {
      // The bubble flips to the other side of its point. With ed = 1024, Gauche = 1000 and w = 86,
      // 1086 passes 1021, so the left becomes 914 and the right edge meets the point.
      r.QueueADroite = r.Gauche + w > ed - 3;
      if (r.QueueADroite) r.Gauche -= w;
    } else if (r.Gauche + w > ed - 3) {
      r.Gauche = ed - 3 - w;
    }
    // The left and top limits are applied last, so a window larger than the screen still shows its
    // beginning.
    r.Gauche = std::max(r.Gauche, eg + 3);
    if (r.Haut + H > eb - 3) r.Haut = eb - 3 - H;
    r.Haut = std::max(r.Haut, eh + 3);
  }
  return r;
}

TFantome::TFantome(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  // Showing the ghost must not take the keyboard focus from the window being worked in.
  setAttribute(Qt::WA_ShowWithoutActivating);
  QFont f(QStringLiteral("System"));
  f.setPixelSize(13);
  setFont(f);
}

void TFantome::SetCaption(const std::string& texte) {
  caption_ = texte;
  update();
}

// Only windows with a relief or a tail are fitted here; others keep the size they were given. The
// text is wrapped within the current width, so the width must be set first. A measured text of 60
// by 32 gives a bubble of 87 by 41.
void TFantome::Disposer() {
  const QFontMetrics m(font());
  const QString t = VersQString(caption_);
  if (Relief || AvecQueue) {
    const QRect mesure =
        m.boundingRect(QRect(0, 0, std::max(width(), 1), 100000), Qt::TextWordWrap, t);
    if (Bulle)
      resize(mesure.width() + 27, mesure.height() + 9);
    else
      resize(mesure.width() + 6, mesure.height() + 4);
  }
}

QRegion TFantome::Forme() const {
  const int W = width(), H = height();
  // The corner diameter shrinks with a small window, so the corners never exceed its shorter side.
  const int r = (W < 16 || H < 16) ? std::min(W, H) : 16;
  QPainterPath chemin;
  if (AvecQueue && QueueADroite) {
    // The body stops 4 pixels short at the right and bottom to leave room for the tail's tip. For
    // 100 by 40 it ends at (96, 36) and the tip reaches (100, 40).
    chemin = RectangleArrondi(0, 0, W - 4, H - 4, r);
    QPainterPath queue;
    queue.addPolygon(QPolygonF({QPointF(W - 5, H - 13), QPointF(W, H), QPointF(W - 13, H - 5)}));
    chemin = chemin.united(queue);
  } else if (AvecQueue) {
    chemin = RectangleArrondi(5, 0, W + 1, H - 4, r);
    QPainterPath queue;
    queue.addPolygon(QPolygonF({QPointF(5, H - 13), QPointF(0, H), QPointF(13, H - 5)}));
    chemin = chemin.united(queue);
  } else {
    chemin = RectangleArrondi(0, 0, W + 1, H + 1, r);
  }
  return QRegion(chemin.toFillPolygon().toPolygon());
}

void TFantome::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The mask depends on the size, so the next paint must rebuild it.
  if (Bulle) RegionAFaire = true;
}

void TFantome::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), VersQColor(Couleur));
  p.setFont(font());
  p.setPen(VersQColor(CouleurTexte));
  const QString t = VersQString(caption_);
  const QFontMetrics m(font());
  if (Relief || AvecQueue) {
    // A left tail moves the body 5 pixels right, so 16 and 11 both put the text 11 pixels inside
    // the body.
    const int x = Bulle ? (QueueADroite ? 11 : 16) : 3;
    p.drawText(QRect(x, 1, width() - x, height()), Qt::TextWordWrap | Qt::AlignLeft, t);
    if (!Bulle) {
      // With Relief, white top and left edges against darker ones look raised; without it, the
      // four sides share the text colour.
      p.setPen(Relief ? Qt::white : VersQColor(CouleurTexte));
      p.drawLine(0, 0, width() - 1, 0);
      p.drawLine(0, 0, 0, height() - 1);
      p.setPen(VersQColor(CouleurTexte));
      p.drawLine(0, height() - 1, width() - 1, height() - 1);
      p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    }
  } else {
    // A caption too wide to centre is aligned left, so that its beginning stays readable.
    const bool centre = width() >= m.horizontalAdvance(t) + 2;
    graphpan::EcrireTexte(p, rect(), caption_, (centre ? DT_CENTER : DT_LEFT) | DT_VCENTER);
    if (!SousLePoint && !Bulle) {
      p.setPen(VersQColor(CouleurTexte));
      p.setBrush(Qt::NoBrush);
      p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
  }
  if (Bulle) {
    if (RegionAFaire) {
      setMask(Forme());
      RegionAFaire = false;
    }
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    QPainterPath contour;
    // The outline is taken from the same region as the mask, so both follow the same pixels;
    // simplified() merges the region's rectangles, whose inner edges would otherwise be drawn.
    contour.addRegion(Forme());
    p.drawPath(contour.simplified());
  }
}

namespace VclFanto {

TFantome* Fantome() { return Instance().get(); }

namespace {

// The assignment destroys the previous ghost, so a pointer kept from an earlier creation must not
// be used again.
TFantome* Nouveau() {
  Instance() = std::make_unique<TFantome>();
  return Instance().get();
}

}  // namespace

TFantome* CreerFantomeDeplacement(const TSourceFantomeListe& Liste) {
  TFantome* f = Nouveau();
  f->Bulle = Liste.Skinne;
  f->SetCaption("Sélection");
  f->Couleur = Liste.EtatEdition == 4 ? clRed : clGreen;
  f->CouleurTexte = clWhite;
  f->SousLePoint = true;
  f->Relief = false;
  f->AvecQueue = false;
  f->setFont(Liste.Police);
  f->resize(Liste.DefaultColWidth + (Liste.Skinne ? 16 : 0), Liste.DefaultRowHeight);
  return f;
}

// The caption is left empty here, so the caller must set it before placing the window, whose width
// comes from the text.
TFantome* CreerFantomeInfo(const TSourceFantomeListe& Liste) {
  TFantome* f = Nouveau();
  f->Bulle = Liste.Skinne;
  f->SousLePoint = true;
  f->AvecQueue = true;
  f->Relief = false;
  if (Liste.Skinne)
    f->resize(Liste.DefaultColWidth + 21, Liste.DefaultRowHeight + 5);
  else
    f->resize(Liste.DefaultColWidth, Liste.DefaultRowHeight);
  QFont police = Liste.Police;
  police.setFamily(QStringLiteral("Arial"));
  police.setBold(false);
  police.setItalic(false);
  f->setFont(police);
  f->CouleurTexte = clBlack;
  f->Couleur = Liste.Skinne ? clWhite : 0xE1FFFF;
  return f;
}

TFantome* CreerFantomeDomaine(const TSourceFantomeDomaine& Editeur) {
  TFantome* f = Nouveau();
  f->SetCaption("Sélection");
  f->Couleur = clYellow;
  f->CouleurTexte = clBlack;
  f->setFont(Editeur.PoliceLabel);
  f->SousLePoint = false;
  f->Relief = false;
  f->AvecQueue = false;
  // A negative part makes the window taller: with Hauteur 20 and HauteurPoliceMois 12, part is -8
  // and the height 28. Without InfosMois the height stays 20.
  const int part = Editeur.InfosMois ? 4 - Editeur.HauteurPoliceMois : 0;
  f->resize(f->width(), std::max(1, Editeur.Hauteur - part));
  return f;
}

void PlacerFantome(QPoint Point, bool Ajuster) {
  TFantome* f = Fantome();
  if (!f) return;
  const QRect ecran = EcranDe(Point, f->Bulle);
  const int largeurTexte = QFontMetrics(f->font()).horizontalAdvance(VersQString(f->Caption()));
  const TPlacementFantome p =
      CalculerPlacementFantome(Point, Ajuster, f->width(), f->height(), largeurTexte, f->Bulle,
                               f->AvecQueue, f->SousLePoint, ecran);
  f->resize(p.Largeur, f->height());
  // Changing the tail side alone may leave the size unchanged and send no resize event, so the
  // mask is invalidated here.
  if (Ajuster && f->Bulle && f->QueueADroite != p.QueueADroite) {
    f->QueueADroite = p.QueueADroite;
    f->RegionAFaire = true;
  }
  // This comes after the new width is set, since the text wraps within it.
  f->Disposer();
  f->move(p.Gauche, p.Haut);
  f->show();
  f->update();
}

// Point is in screen coordinates, while PointSouris is relative to the tested rectangle's corner.
// Its right and bottom limits are exclusive: with Largeur 50, x = 49 is inside and 50 is outside.
void ColorerFantome(QPoint Point, QPoint PointSouris, int Largeur, int Hauteur) {
  TFantome* f = Fantome();
  if (!f) return;
  PlacerFantome(Point, false);
  const bool dedans = QRect(0, 0, Largeur, Hauteur).contains(PointSouris);
  f->Couleur = dedans ? clYellow : clRed;
  f->CouleurTexte = dedans ? clBlack : clWhite;
  f->update();
}

void DetruireFantome() {
  if (Instance()) Instance()->hide();
  Instance().reset();
}

}  // namespace VclFanto
}  // namespace zem
