/*
 * Shows the meetings of one session as block widgets over a grid of minutes, where the mouse
 * selects, drags, stretches and places them. Columns have 60 rows, or one row per minute of the
 * session when planning_ is set. Synchroniser rebuilds the block shapes from journees_, while two
 * lasting shapes show courant_, the meeting picked up, and meilleure_, its best place. Dragging
 * changes courant_ alone until a double click records the place; a stretch is recorded at release.
 * ApresPlacement rebuilds too, except while enPlacement_ marks the grid's own change, which ends
 * with a single rebuild.
 */
#include "features/meetings/FicGrilleRencontre.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPixmap>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <string>

#include "features/meetings/WinAffRencontre.h"
#include "model/meetings/WinRencontre.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/FicBlocs.h"

namespace zem {

namespace {

namespace GR = WinGrilleRencontre;
using Traduction::Traduire;

// The %d takes the number of meetings as an int, so a translation has to keep that one slot.
const Traduction::TTexte TextesGrille[] = {
    {"FicGrilleRencontreConflit", "%d rencontres en même temps"},
};

// A TColor holds blue in its high byte and red in its low one: 0x0000FF is red and 0xFF0000 is
// blue, the reverse of the usual web order.
constexpr TColor Vert = 0x00BF00;
constexpr TColor Blanc = 0xFFFFFF, Noir = 0x000000, Rouge = 0x0000FF, Bleu = 0xFF0000;
constexpr TColor FondHachure = 0xF0F0F0;

// A copy of the stored record, which later changes to the meeting do not touch; ChangerDuree
// relies on this to restore the old values. Number 0 gives a zeroed record without reading the
// table.
TRencontre Rencontre(std::uint32_t n) {
  TRencontre r{};
  if (n != 0) WinRencontre::Unite().CopierArticle(n, &r);
  return r;
}

// Draws nested one-pixel rings, each one pixel further in. The bas sides are drawn second, so they
// win the two corners they share with the haut sides.
void Cadre3D(QPainter& p, const QRect& r, TColor haut, TColor bas, int largeur) {
  for (int i = 0; i < largeur; ++i) {
    const QRect c = r.adjusted(i, i, -i - 1, -i - 1);
    p.setPen(VersQColor(haut));
    p.drawLine(c.topLeft(), c.topRight());
    p.drawLine(c.topLeft(), c.bottomLeft());
    p.setPen(VersQColor(bas));
    p.drawLine(c.bottomLeft(), c.bottomRight());
    p.drawLine(c.topRight(), c.bottomRight());
  }
}

void CadrePlein(QPainter& p, const QRect& r, TColor couleur, int largeur) {
  Cadre3D(p, r, couleur, couleur, largeur);
}

// A line of text in its slot, narrowed and centred, the font shrunk down to
// 6 points while it does not fit.
void EcrireLigne(QPainter& p, QRect r, const std::string& texte, TColor fond) {
  // Works on a copy of the painter's font, then leaves the shrunk font set on the painter: a later
  // line starts from that size and can only get smaller. The 8 pixels keep a margin beside the
  // text; at 6 points the text is drawn even if it is too wide.
  QFont f = p.font();
  const QString t = VersQString(texte);
  while (f.pointSize() > 6 && QFontMetrics(f).horizontalAdvance(t) + 8 > r.width())
    f.setPointSize(f.pointSize() - 1);
  p.setFont(f);
  p.setPen(VersQColor(graphpan::CouleurTexteContrastee(fond)));
  p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, t);
}

}  // namespace

// ---- The shapes

TBlocShapeRencontre::TBlocShapeRencontre(TBlocRencontre& bloc, TGrilleRencontre& grille)
    : QWidget(grille.PanneauCellules()), bloc_(bloc), grille_(grille) {
  setObjectName(QStringLiteral("BlocShapeRencontre"));
  // Without tracking, Qt sends moves only while a button is down, and mouseMoveEvent could not
  // show the resize handles on hover.
  setMouseTracking(true);
  QFont f(QStringLiteral("Arial"));
  f.setBold(true);
  f.setPointSize(8);
  setFont(f);
}

// Frame thickness follows the smaller cell side: 10 pixels give 1, raised to 2; 21 give 3; 40 give
// 5, cut to 4.
int TBlocShapeRencontre::Epaisseur() const {
  return std::clamp(std::min(grille_.ColWidth(), grille_.RowHeight()) / 7, 2, 4);
}

// Tells which edge lies under y: 2 for the top, 3 for the bottom, 0 for neither. The band is as
// deep as the selection frame: with a thickness of 3 it is 2 * (1 + 1) + 3 = 7 pixels. On a block
// too short for both bands the top wins, being tested first.
int TBlocShapeRencontre::BordSous(int y) const {
  const int e = Epaisseur();
  const int m = 2 * (e / 2 + 1) + e;
  if (y < m) return 2;
  if (y > height() - m) return 3;
  return 0;
}

void TBlocShapeRencontre::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect r = rect();
  const int e = Epaisseur();
  if (bloc_.Genre == BlocMeilleurePlace) {
    // The inset leaves room for the thick pen, which Qt centres on its line, so that half of it is
    // not clipped by the widget. The four lines stop short of the corners, which are marked with
    // blue dots instead.
    r.adjust(2 * (e / 2) + 1, 2 * (e / 2) + 1, -(2 * (e / 2) + 1), -(2 * (e / 2) + 1));
    p.setPen(QPen(VersQColor(clAqua), e));
    p.drawLine(r.left() + 2 * e, r.top(), r.right() - 2 * e, r.top());
    p.drawLine(r.left() + 2 * e, r.bottom(), r.right() - 2 * e, r.bottom());
    p.drawLine(r.left(), r.top() + 2 * e, r.left(), r.bottom() - 2 * e);
    p.drawLine(r.right(), r.top() + 2 * e, r.right(), r.bottom() - 2 * e);
    r.adjust(e / 2, e / 2, -(e / 2), -(e / 2));
    p.setPen(QPen(VersQColor(Bleu), 1));
    for (const auto& s : graphpan::SegmentsHachures(r, 4)) p.drawLine(s.Debut, s.Fin);
    p.setPen(QPen(VersQColor(Bleu), 3));
    for (const QPoint c : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) p.drawPoint(c);
    return;
  }
  if (bloc_.Genre == BlocCourant || bloc_.Genre == BlocRedimensionne) {
    // During a drag the shape paints nothing: the sliding frame drawn by MontrerCadre stands for
    // the block.
    if (glissement_ != 0) return;
    r.adjust(e / 2 + 1, e / 2 + 1, -(e / 2 + 1), -(e / 2 + 1));
    CadrePlein(p, r, Vert, e);
    CadrePlein(p, r.adjusted(e, e, -e, -e), Blanc, 1);
    return;
  }
  if (bloc_.Rencontres.empty()) return;
  QFont f = font();
  f.setPointSize(std::clamp(grille_.RowHeight(), 7, 8));
  p.setFont(f);
  const std::uint32_t premiere = bloc_.Rencontres.front();
  const TRencontre ren = Rencontre(premiere);
  // Any kind of grid other than the parents' one is painted from the teachers' side.
  const std::uint8_t cote = grille_.Genre() == CoteResponsables ? CoteResponsables : CoteProfesseurs;
  const TConfigurationPlanningRencontres config = WinPlanningRencontres::ConfigurationPlanningRencontres();
  if (bloc_.EstConflit()) {
    // Meetings on top of each other: the block says so rather than look
    // like one meeting's.
    graphpan::HachurerRect(p, r, 6, Noir, FondHachure);
    const std::string t =
        Format(Traduire("FicGrilleRencontreConflit"), static_cast<int>(bloc_.NombreRencontres()));
    const QString q = VersQString(t);
    // The wrapped text is measured first so that a white box, slightly larger than the words, can
    // cover the hatching behind them.
    QRect boite = p.fontMetrics().boundingRect(r, Qt::AlignCenter | Qt::TextWordWrap, q);
    boite.adjust(-2, -1, 2, 1);
    p.fillRect(boite, VersQColor(Blanc));
    p.setPen(VersQColor(Rouge));
    p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, q);
  } else {
    const TColor fond = WinBlocRencontre::CouleurFond(premiere, cote, config.AfficherDesiderata);
    p.fillRect(r, VersQColor(fond));
    TColor coin = 0;
    if (WinBlocRencontre::CouleurCoin(premiere, cote, config.AfficherDesiderata, coin)) {
      QPolygon t;
      // A triangle with 30-pixel legs in the bottom right corner. The + 1 reaches the true edge,
      // since QRect's right() and bottom() are one pixel short of left + width and top + height.
      t << QPoint(r.right() + 1, r.bottom() + 1 - 30) << QPoint(r.right() + 1, r.bottom() + 1)
        << QPoint(r.right() + 1 - 30, r.bottom() + 1);
      p.setPen(Qt::NoPen);
      p.setBrush(VersQColor(coin));
      p.drawPolygon(t);
      p.setBrush(Qt::NoBrush);
    }
    // A parent is passed on only when exactly one of the two resources is set; with both or
    // neither, parent stays 0.
    std::uint32_t parent = 0;
    if (cote == CoteResponsables && (grille_.Ressource() == 0) != (grille_.Ressource2() == 0))
      parent = grille_.Ressource() != 0 ? grille_.Ressource() : grille_.Ressource2();
    std::int32_t decalage = 0;
    const auto lignes = WinBlocRencontre::LignesRencontre(premiere, cote, parent, config, decalage);
    const int h = std::max(1, grille_.RowHeight());
    // decalage is filled in by LignesRencontre and counts rows, not pixels, so it is multiplied by
    // the row height to find the first text line.
    int y = r.top() + decalage * h;
    for (const std::string& l : lignes) {
      // Lines that would pass the bottom by more than 2 pixels are dropped, so a short meeting
      // shows just its first lines.
      if (y + h > r.bottom() + 2) break;
      EcrireLigne(p, QRect(r.left(), y, r.width(), h + 1), l, fond);
      y += h;
    }
  }
  // The first meeting stands for the whole block here, also in a conflict block: selecting another
  // of its meetings does not draw the red frame.
  const bool selectionnee = grille_.Selection && grille_.Selection->Contient(premiere);
  if (ren.Etat == Impose || ren.Etat == ToujoursPose) {
    const QPixmap& v = FicBlocs::ImageBloc(FicBlocs::VerrouRougePetit);
    // In a selected block the padlock moves inward to clear the frame painted afterwards: with a
    // thickness of 4, from 2 to 2 * (2 + 1) + 4 = 10 pixels.
    const int a = selectionnee ? 2 * (e / 2 + 1) + e : e / 2;
    p.drawPixmap(r.right() - v.width() - a - 2, r.top() + a + 2, v);
  }
  Cadre3D(p, r, Blanc, Noir, 1);
  if (selectionnee) {
    CadrePlein(p, r, Rouge, e);
    Cadre3D(p, r.adjusted(e, e, -e, -e), Noir, Blanc, e / 2 + 1);
  }
}

// Shows the sliding frame at the target place and length, or passes an empty rectangle when no
// drag is on. The offsets of 1 and 4 pixels match those of PositionnerForme, so the frame starts
// exactly over the block. A move keeps the shape's own height; a stretch takes the height of the
// target rows.
void TBlocShapeRencontre::MontrerCadre() {
  TRectangle cadre;
  if (glissement_ != 0) {
    const QRect z = grille_.RectBloc(colonneCible_, placeCible_ - grille_.journees_.Journee(colonneCible_).Debut(),
                                     dureeCible_);
    cadre = {z.left() + 1, z.top() + 1, z.left() + 1 + width(), z.top() + 1 + z.height() - 4};
    if (glissement_ == 1) cadre.Bottom = cadre.Top + height();
  }
  FicBlocs::MontrerCadreGlissement(grille_.PanneauCellules(), cadre, Epaisseur(), Vert);
}

void TBlocShapeRencontre::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  if (bloc_.Genre == BlocMeilleurePlace) return;
  if (bloc_.Genre == BlocGroupe) {
    if (bloc_.Rencontres.empty()) return;
    const std::uint32_t r = bloc_.Rencontres.front();
    // The grid may lay its blocks out again: this shape is not used after.
    grille_.SelectionnerRencontre(bloc_, r, e->modifiers());
    return;
  }
  // Read-only mode allows selection above but no drag, and a block without a column has no rows to
  // drag over.
  if (WinFichier::EnConsultation() || !bloc_.Journee) return;
  const int rh = std::max(1, grille_.RowHeight());
  // Edges count only while the block stands at its meeting's own place. Once it has been dragged
  // elsewhere and not yet placed, a press anywhere on it moves it.
  bord_ = bloc_.PlaceOrigine == bloc_.Place ? BordSous(static_cast<int>(e->position().y())) : 0;
  const std::uint32_t r = grille_.RencontreCourante();
  // An edge that can go neither way is given up, and the press becomes a move. Codes 0 and 1 are
  // the top edge going up and down, 2 and 3 the bottom edge going down and up.
  if (bord_ == 2 && !(GR::PeutRedimensionner(r, 0) || GR::PeutRedimensionner(r, 1))) bord_ = 0;
  if (bord_ == 3 && !(GR::PeutRedimensionner(r, 2) || GR::PeutRedimensionner(r, 3))) bord_ = 0;
  glissement_ = bord_ != 0 ? 2 : 1;
  // The grabbed row within the block, from the cell under the point (the
  // shape stands a pixel below its cells).
  std::int32_t premiere = 0, nombre = 0;
  bloc_.Lignes(premiere, nombre);
  const TListCoord saisie =
      grille_.CelluleDuPoint(mapTo(grille_.PanneauCellules(), e->position().toPoint()));
  // Remembering which row was grabbed keeps the block from jumping so that its first row lands
  // under the pointer when the drag begins.
  decalage_ = std::clamp(saisie.Y - premiere, 0, std::max(0, bloc_.Duree - 1));
  (void)rh;
  // The targets start from the present position, so a press released without a move leaves place
  // and length as they were.
  placeCible_ = bloc_.Place;
  dureeCible_ = bloc_.Duree;
  colonneCible_ = bloc_.Journee->Indice();
  if (bord_ == 2) {
    // The end stays fixed while the top moves. A block at 600 lasting 20 minutes, with an allowed
    // maximum of 30 and a minimum of 5, may start from 590 to 615.
    limiteHaute_ = bloc_.Place + bloc_.Duree - GR::DureeMaximaleRencontre(r, -1);
    limiteBasse_ = bloc_.Place + bloc_.Duree - WinRencontre::DureeMinimale;
  } else if (bord_ == 3) {
    // The bounds are the minute of the block's last row: a block of n
    // minutes ends on its (n - 1)th row after its place.
    limiteHaute_ = bloc_.Place + WinRencontre::DureeMinimale - 1;
    limiteBasse_ = bloc_.Place + GR::DureeMaximaleRencontre(r, 1) - 1;
  }
  update();
  // The frame moves over the panel's pixels kept now: neither cells nor
  // blocks are painted again while it moves.
  FicBlocs::FigerFondCadreGlissement(grille_.PanneauCellules());
  MontrerCadre();
}

void TBlocShapeRencontre::mouseMoveEvent(QMouseEvent* e) {
  const int y = static_cast<int>(e->position().y());
  // No button drag is on: the move only chooses the pointer shape, under the same conditions that
  // let a press start a stretch.
  if (glissement_ == 0) {
    if (bloc_.Genre != BlocCourant || WinFichier::EnConsultation() ||
        bloc_.PlaceOrigine != bloc_.Place) {
      DefinirCurseur(0);
      return;
    }
    const std::uint32_t r = grille_.RencontreCourante();
    const int bord = BordSous(y);
    const bool monte = bord == 2 ? GR::PeutRedimensionner(r, 0) : GR::PeutRedimensionner(r, 3);
    const bool descend = bord == 2 ? GR::PeutRedimensionner(r, 1) : GR::PeutRedimensionner(r, 2);
    // Handle codes: 3 points down, 4 up, 5 both ways, and 0 restores the ordinary pointer away
    // from an edge or where neither direction is allowed.
    DefinirCurseur(bord == 0 || (!monte && !descend) ? 0 : monte && descend ? 5 : monte ? 4 : 3);
    return;
  }
  const QPoint pp = mapTo(grille_.PanneauCellules(), e->position().toPoint());
  // Clamping to the panel lets the drag go on at the nearest cell when the pointer leaves it,
  // instead of losing the cell.
  QPoint pc(std::clamp(pp.x(), 0, std::max(0, grille_.PanneauCellules()->width() - 3)),
            std::clamp(pp.y(), 0, grille_.PanneauCellules()->height()));
  const TListCoord cellule = grille_.CelluleDuPoint(pc);
  if (cellule.X < 0 || cellule.Y < 0 || cellule.X >= grille_.journees_.NombreJournees()) return;
  if (glissement_ == 1) {
    // In the planning layout a drag changes the time but not the column; otherwise the block may
    // pass to the column under the pointer.
    int colonne = grille_.planning_ ? colonneCible_ : cellule.X;
    const TZemJourneeRencontre& j = grille_.journees_.Journee(colonne);
    std::int32_t ligne = std::max(0, cellule.Y - decalage_);
    if (!grille_.planning_) {
      // Keeps the whole block inside the column's valid minutes. With last row 59 and a length of
      // 20, the highest starting row is 40, which fills rows 40 to 59.
      const std::int32_t bas = j.PremiereMinute() % 60;
      const std::int32_t haut = j.DerniereMinute() % 60 - bloc_.Duree + 1;
      if (haut < bas) return;  // the frame stays at its last valid cell
      ligne = std::clamp(ligne, bas, haut);
    } else {
      ligne = std::clamp(ligne, j.PremiereMinute(), std::max(j.PremiereMinute(),
                                                             j.DerniereMinute() - bloc_.Duree + 1));
      TSessionRencontre s{};
      WinSessionRencontre::Unite().CopierArticle(grille_.session_, &s);
      // A block may not straddle an hour, and rows count from the session's start, so d puts them
      // back on the clock. For a start at 510, d is 30: row 15 with 20 minutes gives 45 > 40, so
      // the block jumps to row 30, the next hour. If it would then pass the last valid minute, it
      // goes to row 10 and ends on the hour.
      const std::int32_t d = s.DebutSession % 60;
      if ((d + ligne) % 60 > 60 - bloc_.Duree) {
        const std::int32_t suivante = (d + ligne) / 60 * 60 + 60 - d;
        ligne = suivante + bloc_.Duree - 1 <= j.DerniereMinute() ? suivante : suivante - bloc_.Duree;
      }
    }
    const std::int32_t place = j.Debut() + ligne;
    // Moves within the same minute stop here, which spares the scrolling and the SurSelection
    // callback below.
    if (place == placeCible_ && colonne == colonneCible_) return;
    placeCible_ = place;
    colonneCible_ = colonne;
    // The targets are stored before this scroll and the frame is drawn after it, because scrolling
    // can run TopLeftChanged, which takes the frame's background again.
    grille_.RendreZoneVisible({colonne, ligne, colonne, ligne + bloc_.Duree - 1});
    // The sheet of the one meeting follows the frame: who is busy there.
    MontrerCadre();
    if (grille_.SurSelection && grille_.Selection && grille_.Selection->Rencontres.size() == 1)
      grille_.SurSelection();
    return;
  } else {
    const TZemJourneeRencontre& j = grille_.journees_.Journee(colonneCible_);
    std::int32_t m = j.Debut() + cellule.Y;
    // The inner max keeps the upper bound from falling below the lower one, for which std::clamp
    // has undefined behaviour; the lower bound then wins.
    m = std::clamp(m, limiteHaute_, std::max(limiteHaute_, limiteBasse_));
    if (bord_ == 2) {
      placeCible_ = std::min(m, bloc_.Place + bloc_.Duree - WinRencontre::DureeMinimale);
      // The end is kept and the length follows the start: for a block at 600 lasting 20 minutes, a
      // top pulled to 610 leaves 10.
      dureeCible_ = bloc_.Place + bloc_.Duree - placeCible_;
    } else {
      placeCible_ = bloc_.Place;
      // Here m is the last minute covered, hence the + 1: from 600, a bottom pulled to 629 gives
      // 30 minutes.
      dureeCible_ = std::max<std::int32_t>(WinRencontre::DureeMinimale, m - bloc_.Place + 1);
    }
  }
  MontrerCadre();
}

void TBlocShapeRencontre::DefinirCurseur(int curseur) {
  // Moves arrive in numbers, so the pointer image is rebuilt only when the code changes.
  if (curseur == curseur_) return;
  curseur_ = curseur;
  if (curseur == 0)
    unsetCursor();
  else
    setCursor(FicGrilleRencontre::CurseurPoignee(curseur));
}

void TBlocShapeRencontre::mouseReleaseEvent(QMouseEvent*) {
  DefinirCurseur(0);
  const int g = glissement_;
  if (g == 0) return;
  // Cleared before anything is repainted or reported, since paintEvent leaves the shape blank
  // while it is set.
  glissement_ = 0;
  FicBlocs::MontrerCadreGlissement(grille_.PanneauCellules(), {}, Epaisseur(), Vert);
  if (g == 1) {
    // A move changes the displayed block alone. The meeting itself is not written until a double
    // click leads to PlacerBlocCourant.
    bloc_.Place = placeCible_;
    bloc_.Journee = &grille_.journees_.Journee(colonneCible_);
    grille_.PositionnerForme(*this);
    update();
    if (grille_.SurSelection) grille_.SurSelection();
    return;
  }
  update();
  // One edge is fixed during a stretch, so an equal length means an equal place and nothing has to
  // be recorded.
  if (dureeCible_ != bloc_.Duree) grille_.ModifierDureeBlocCourant(placeCible_, dureeCible_);
}

void TBlocShapeRencontre::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || bloc_.Genre != BlocCourant) return;
  if (WinFichier::EnConsultation()) return;
  const std::uint32_t r = grille_.RencontreCourante();
  // A placed meeting whose block has not moved has nothing to record. An unplaced one goes on, so
  // a double click can accept the place proposed for it.
  if (bloc_.Place == bloc_.PlaceOrigine && WinRencontre::EstPlacee(Rencontre(r).Etat)) return;
  grille_.PlacerBlocCourant();
}

// ---- The grid

TGrilleRencontre::TGrilleRencontre(QWidget* parent) : TXeCustomGrille(parent) {
  setObjectName(QStringLiteral("GrilleRencontre"));
  SetOrientation(2);
  SetRowCount(60);
  SetVisibleRow(60);
  SetCellulesParLigne(15);
  SetMargeDroite(2);
  SetMargeBasse(8);
  SetEpaisseurTitreColonnes(22);
  SetEpaisseurTitreLignes(45);
  SetHorzCadreAdjust(caCenter);
  SetVertCadreAdjust(caCenter);
  SetGrilleColor(clGray);
  // These two shapes are created once and last as long as the grid; they are shown, hidden and
  // moved, whereas Synchroniser replaces those in formes_. They start hidden because no meeting is
  // picked up yet.
  formeCourante_ = new TBlocShapeRencontre(courant_, *this);
  formeCourante_->setObjectName(QStringLiteral("BlocCourant"));
  formeCourante_->hide();
  formeMeilleure_ = new TBlocShapeRencontre(meilleure_, *this);
  formeMeilleure_->setObjectName(QStringLiteral("BlocMeilleurePlace"));
  formeMeilleure_->hide();
}

// The shapes refer to blocks held by this object's members. They are deleted here, while those
// members still exist; left to the base class, they would outlive them.
TGrilleRencontre::~TGrilleRencontre() {
  for (auto& f : formes_) delete f.data();
  formes_.clear();
  delete formeCourante_.data();
  delete formeMeilleure_.data();
}

void TGrilleRencontre::CreerJournees(int colonnes, std::uint32_t session, bool planning) {
  CacherBlocCourant();
  // The column pointers are dropped before journees_ rebuilds its columns, so neither block keeps
  // pointing at an old one.
  courant_.Journee = meilleure_.Journee = nullptr;
  session_ = session;
  planning_ = planning;
  SetColCount(std::max(colonnes, 1));
  TSessionRencontre s{};
  WinSessionRencontre::Unite().CopierArticle(session, &s);
  // Planning columns hold the session's full length, with at least one row even for an empty
  // session; the other layout has one row per minute of an hour.
  const std::int32_t lignes = planning ? std::max(1, s.Duree) : 60;
  SetRowCount(lignes);
  journees_.CreerJournees(colonnes, lignes, session, planning);
  Synchroniser();
}

void TGrilleRencontre::DefinirGenre(std::uint8_t genre) {
  journees_.DefinirGenre(genre);
  Synchroniser();
}
void TGrilleRencontre::DefinirRessource(std::uint32_t r) {
  // The block picked up is put away first, as its meeting may not belong to the resource about to
  // be shown.
  CacherBlocCourant();
  journees_.DefinirRessource(r);
  Synchroniser();
}
void TGrilleRencontre::DefinirRessource2(std::uint32_t r) {
  CacherBlocCourant();
  journees_.DefinirRessource2(r);
  Synchroniser();
}
void TGrilleRencontre::ActualiserJournees() {
  journees_.ActualiserJournees();
  Synchroniser();
}

// While the block is dragged this gives the minute under the frame, which is how a SurSelection
// callback fired in mid-drag can follow it; courant_.Place changes only at release.
std::int32_t TGrilleRencontre::PlaceDuBlocCourant() const {
  return formeCourante_ && formeCourante_->EnDeplacement() ? formeCourante_->PlaceCible()
                                                          : courant_.Place;
}

TBlocRencontre* TGrilleRencontre::BlocCourant() {
  // The shape's visibility is what says a meeting is picked up; courant_ keeps its last contents
  // after being hidden. Qt also reports a widget as not visible when one of its parents is hidden.
  return formeCourante_ && formeCourante_->isVisible() ? &courant_ : nullptr;
}

std::vector<TBlocShapeRencontre*> TGrilleRencontre::Formes() const {
  std::vector<TBlocShapeRencontre*> v;
  for (const auto& f : formes_)
    if (f) v.push_back(f.data());
  return v;
}

// The binary search needs each block's meeting numbers in ascending order. A meeting without a
// block gives null, which PrendreRencontre takes as having no column.
TBlocShapeRencontre* TGrilleRencontre::FormeDe(std::uint32_t rencontre) const {
  for (const auto& f : formes_)
    if (f && std::binary_search(f->Bloc().Rencontres.begin(), f->Bloc().Rencontres.end(), rencontre))
      return f.data();
  return nullptr;
}

void TGrilleRencontre::Synchroniser() {
  // The shapes go with their blocks; one that handles a click now goes
  // once the event loop is back.
  for (auto& f : formes_)
    if (f) {
      // Hidden at once, because deleteLater leaves the widget alive for a while and it must not be
      // painted or clicked beside its replacement.
      f->hide();
      f->deleteLater();
    }
  formes_.clear();
  for (int c = 0; c < journees_.NombreJournees(); ++c)
    for (const auto& b : journees_.Journee(c).Blocs()) {
      auto* forme = new TBlocShapeRencontre(*b, *this);
      formes_.emplace_back(forme);
    }
  PositionnerFormes();
}

QRect TGrilleRencontre::RectBloc(int colonne, std::int32_t premiere, std::int32_t nombre) const {
  // The last row is included: 20 rows from row 15 end at row 34. A count of 0 still gives one row.
  return RectZone({colonne, premiere, colonne, premiere + std::max(nombre, 1) - 1});
}

int TGrilleRencontre::ColonneDe(const TBlocRencontre& bloc) const {
  return bloc.Journee ? bloc.Journee->Indice() : -1;
}

// Fits a shape to its block's rows, or hides it when the block has none to show. Group shapes are
// also made visible here; for the current block and the best place that is left to the caller, so
// that laying out again does not bring back a block that was put away.
void TGrilleRencontre::PositionnerForme(TBlocShapeRencontre& forme) {
  const TBlocRencontre& b = forme.Bloc();
  std::int32_t premiere = 0, nombre = 0;
  if (!b.Lignes(premiere, nombre) || (b.Genre == BlocGroupe && !b.Visible)) {
    forme.hide();
    return;
  }
  const QRect z = RectBloc(ColonneDe(b), premiere, nombre);
  forme.setGeometry(z.left() + 1, z.top() + 1, std::max(0, z.width() - 2),
                    std::max(0, z.height() - 4));
  if (b.Genre == BlocGroupe) forme.show();
}

void TGrilleRencontre::PositionnerFormes() {
  for (auto& f : formes_)
    if (f) PositionnerForme(*f);
  // The best place is raised first and the current block second, so the current block ends on top
  // of both the groups and its own best place.
  for (TBlocShapeRencontre* f : {formeMeilleure_.data(), formeCourante_.data()})
    if (f && f->isVisible()) {
      PositionnerForme(*f);
      f->raise();
    }
}

void TGrilleRencontre::PostResize() {
  TXeCustomGrille::PostResize();
  PositionnerFormes();
  if (SurDefilement) SurDefilement();
}

// The blocks are widgets laid over the cells, not painted in them, so scrolling has to move each
// one to its rows again.
void TGrilleRencontre::TopLeftChanged() {
  TXeCustomGrille::TopLeftChanged();
  PositionnerFormes();
  // Scrolled under a drag: the frame's background is taken again.
  if (formeCourante_ && formeCourante_->EnDeplacement())
    FicBlocs::FigerFondCadreGlissement(PanneauCellules());
  if (SurDefilement) SurDefilement();
}

void TGrilleRencontre::InvaliderLignes(int colonne, std::int32_t premiere, std::int32_t derniere) {
  // A negative first row becomes 0, and a last row before the first is brought up to it, so the
  // zone is not upside down.
  InvaliderZone({colonne, std::max(0, premiere), colonne, std::max(premiere, derniere)});
}

void TGrilleRencontre::CacherBlocCourant() {
  if (formeMeilleure_) formeMeilleure_->hide();
  if (formeCourante_ && formeCourante_->isVisible()) {
    formeCourante_->hide();
    PanneauCellules()->update();
  }
}

// Marks the best place of the current meeting, and returns false, showing nothing, when there is
// none or the meeting is already there. A minute of 1440 or more, past the end of a day, means no
// place. courant_ must already hold the meeting.
bool TGrilleRencontre::PositionnerMeilleurePlace() {
  meilleure_.ViderRencontres();
  const std::uint32_t r = RencontreCourante();
  const std::int32_t b = GR::MeilleureMinuteGrille(r, planning_);
  const std::int32_t p = GR::MinuteGrilleDeLaRencontre(r, planning_);
  if (b >= 1440 || b == p) return false;
  const int c = planning_ ? ColonneDe(courant_) : journees_.ColonneDeLaMinute(b);
  if (c < 0) return false;
  meilleure_.Journee = &journees_.Journee(c);
  meilleure_.DefinirRencontre(r);
  meilleure_.Place = b;
  meilleure_.Duree = WinRencontre::DureeRencontre(r);
  if (!meilleure_.Journee->EstRencontreDeLaJournee(r)) return false;
  PositionnerForme(*formeMeilleure_);
  formeMeilleure_->show();
  formeMeilleure_->raise();
  return true;
}

// Shows the current block in the given column and returns false if the column does not exist or
// does not take the meeting. courant_.Rencontres must be filled beforehand, as the block's place
// and length are refreshed from it.
bool TGrilleRencontre::PositionnerBlocCourant(int colonne) {
  if (colonne < 0 || colonne >= journees_.NombreJournees()) return false;
  const std::uint32_t r = RencontreCourante();
  courant_.Journee = &journees_.Journee(colonne);
  courant_.ActualiserDepuisRencontres();
  if (courant_.PlaceOrigine >= 1440 && !planning_) {
    // Not placed: shown at its best place, in that place's column.
    const int c = journees_.ColonneDeLaMinute(courant_.Place);
    // A best place that falls in no column goes to the first one, and one before the column's
    // first valid minute is pushed down to it.
    courant_.Journee = &journees_.Journee(c >= 0 ? c : 0);
    if (courant_.Place < courant_.Journee->PremiereMinute())
      courant_.Place = courant_.Journee->PremiereMinute();
  }
  if (!courant_.Journee->EstRencontreDeLaJournee(r)) return false;
  PositionnerForme(*formeCourante_);
  formeCourante_->show();
  formeCourante_->raise();
  PanneauCellules()->update();
  return true;
}

// Ctrl adds the meeting to the selection or takes it out; Ctrl with Alt does nothing. A plain
// click selects the meeting alone, and a further one, when it is already alone, picks it up for
// moving.
void TGrilleRencontre::SelectionnerRencontre(TBlocRencontre& bloc, std::uint32_t rencontre,
                                             Qt::KeyboardModifiers shift) {
  if ((shift & Qt::ControlModifier) && (shift & Qt::AltModifier)) return;
  const int colonne = ColonneDe(bloc);
  CacherBlocCourant();
  TResumeSelectionRencontres& resume = Selection ? *Selection : WinRbRct::ResumeSelectionRencontres();
  if (shift & Qt::ControlModifier) {
    if (resume.Contient(rencontre))
      WinRbRct::RetirerRencontreDuResume(rencontre, resume);
    else
      WinRbRct::AjouterRencontreAuResume(rencontre, resume);
    // The list is copied because the same summary is also handed over: a change made to it during
    // the call would otherwise alter the list being read.
    const std::vector<std::uint32_t> copie = resume.Rencontres;
    WinAffRencontre::AppliquerSelectionRencontres(copie, &resume);
    for (auto& f : formes_)
      if (f) f->update();
    if (SurSelection) SurSelection();
    return;
  }
  if (!(resume.Rencontres.size() == 1 && resume.Rencontres.front() == rencontre)) {
    WinRbRct::ReinitialiserResume(resume, session_);
    WinRbRct::AjouterRencontreAuResume(rencontre, resume);
    const std::vector<std::uint32_t> copie = resume.Rencontres;
    WinAffRencontre::AppliquerSelectionRencontres(copie, nullptr);
    for (auto& f : formes_)
      if (f) f->update();
    if (SurSelection) SurSelection();
    return;
  }
  // The meeting already alone in the selection: it is picked.
  const TRencontre r = Rencontre(rencontre);
  // The meeting's state, together with the user's setting on moving locked meetings, decides
  // whether it can be picked up; if not, it simply stays selected.
  if (!GR::PeutEtrePrise(r.Etat, WinParametreUtilisateur::Parametres().RencontresDeplacementVerrouillees))
    return;
  if (WinRencontre::AllerALaRencontre(rencontre))
    WinCalculRencontres::DiagnostiquerRencontreCourante(true);
  // Both positioning calls below take the meeting from courant_, so it has to be filled before
  // them.
  courant_.ViderRencontres();
  courant_.Rencontres.push_back(rencontre);
  PositionnerMeilleurePlace();
  if (PositionnerBlocCourant(colonne)) RendreRencontreVisible(courant_);
  PanneauCellules()->update();
  if (SurSelection) SurSelection();
}

void TGrilleRencontre::RendreRencontreVisible(const TBlocRencontre& bloc) {
  const std::uint32_t r = bloc.Rencontres.empty() ? 0 : bloc.Rencontres.front();
  const TRencontre ren = Rencontre(r);
  const bool grille = WinAffRencontre::AffichageGrilleRencontreActif;
  // A placed meeting is scrolled to where it stands, an unplaced one to its best place, and one
  // with neither to the place its block has been given.
  std::int32_t debut = WinRencontre::EstPlacee(ren.Etat) ? GR::MinuteGrilleDeLaRencontre(r, planning_)
                                                          : GR::MeilleureMinuteGrille(r, planning_);
  if (debut >= 1440) debut = bloc.Place;
  const int colonne = planning_ ? std::max(0, ColonneDe(bloc))
                                : GR::ColonneARendreVisible(true, debut, 0, 0);
  (void)grille;
  // Outside the planning layout a column covers one hour, so the row is the minute within it: grid
  // minute 75 is row 15, and 20 minutes take rows 15 to 34.
  if (!planning_) debut %= 60;
  RendreZoneVisible({colonne, debut, colonne, debut + std::max(1, ren.Duree) - 1});
}

void TGrilleRencontre::AvantPlacement(std::uint32_t rencontre, int drapeaux) {
  journees_.AvantPlacement(rencontre, drapeaux);
}

void TGrilleRencontre::ApresPlacement(std::uint32_t rencontre, int drapeaux) {
  journees_.ApresPlacement(rencontre, drapeaux);
  // A placement made elsewhere rebuilds the shapes at once. During the grid's own changes several
  // placements may follow one another, and ApresChangement rebuilds once after them.
  if (!enPlacement_) Synchroniser();
}

// Selects the meeting alone and tries to pick it up, as a second click would. The selection
// changes even when the meeting belongs to another session or may not be moved; the result tells
// whether its block is shown.
bool TGrilleRencontre::PrendreRencontre(std::uint32_t rencontre) {
  CacherBlocCourant();
  TResumeSelectionRencontres& resume = Selection ? *Selection : WinRbRct::ResumeSelectionRencontres();
  WinRbRct::ReinitialiserResume(resume, session_);
  WinRbRct::AjouterRencontreAuResume(rencontre, resume);
  const TRencontre r = Rencontre(rencontre);
  bool pris = false;
  if (r.PointeurSessionRencontre == session_ &&
      GR::PeutEtrePrise(r.Etat, WinParametreUtilisateur::Parametres().RencontresDeplacementVerrouillees)) {
    if (WinRencontre::AllerALaRencontre(rencontre))
      WinCalculRencontres::DiagnostiquerRencontreCourante(true);
    courant_.ViderRencontres();
    courant_.Rencontres.push_back(rencontre);
    PositionnerMeilleurePlace();
    // A placed meeting is taken in its own column; one without a place in
    // the column of its best place (chosen there from the block's place).
    const TBlocShapeRencontre* forme = FormeDe(rencontre);
    const int colonne = forme ? ColonneDe(forme->Bloc()) : 0;
    pris = PositionnerBlocCourant(colonne);
    if (pris)
      RendreRencontreVisible(courant_);
    else
      CacherBlocCourant();
  }
  for (auto& f : formes_)
    if (f) f->update();
  PanneauCellules()->update();
  if (SurSelection) SurSelection();
  return pris;
}

void TGrilleRencontre::PlacerBlocCourant() {
  const std::uint32_t r = RencontreCourante();
  if (r == 0 || !courant_.Journee) return;
  const std::int32_t p = GR::VersMinuteJournee(courant_.Place, session_, planning_);
  // Refuses a meeting that would run past midnight: a start at 1430 with 20 minutes gives 1450.
  if (p + courant_.Duree > 1440) return;
  bool conflit = false, verrou = false;
  GR::ConflitALaPlace(r, p, conflit, verrou);
  const auto& parametres = WinParametreUtilisateur::Parametres();
  const GR::TQuestionPlacement q = GR::QuestionPlacement(
      conflit, verrou, parametres.RencontresNePasDeplacerVerrouillees, parametres.Confirmer);
  // On a refusal the block stays where it was dragged, so the user can try another place.
  // Answering no to the question further down puts it away.
  if (q.Refus) {
    VclDialogue::AfficherMessage(true, q.Message, q.Titre, gmInformation,
                                 BoutonsDeValeur(1u << mdbOk));
    return;
  }
  const std::int32_t reponse =
      q.Demander ? VclDialogue::AfficherMessage(true, q.Message, "", gmConfirmation,
                                                BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo)))
                 : mrYes;
  CacherBlocCourant();
  if (reponse != mrYes) return;
  const TRencontre ren = Rencontre(r);
  // A drop on the meeting's own place records nothing. An unplaced meeting gets through, its
  // stored place being 1440.
  if (ren.Place != p && WinRencontre::AllerALaRencontre(r)) {
    const std::uint8_t etat =
        GR::EtatApresPlacementManuel(ren.Etat, parametres.RencontresEtatPoseManuelle);
    Patience::ExecuterEnPatientant(Traduire("WinGrillTraitementEnCours"), [&] {
      enPlacement_ = true;
      WinCalculRencontres::PlacerRencontreCourante(etat, p, true, this);
      enPlacement_ = false;
      ApresChangement(r);
    });
  }
  if (SurSelection) SurSelection();
}

void TGrilleRencontre::ModifierDureeBlocCourant(std::int32_t place, std::int32_t duree) {
  const std::uint32_t r = RencontreCourante();
  // Put away first, before the rebuild that follows the change; the place and length wanted came
  // in as arguments and do not depend on it.
  CacherBlocCourant();
  if (r == 0 || !WinRencontre::AllerALaRencontre(r)) return;
  const TRencontre avant = Rencontre(r);
  Patience::ExecuterEnPatientant(Traduire("WinGrillTraitementEnCours"),
                                 [&] { ChangerDuree(r, avant, place, duree); });
  if (SurSelection) SurSelection();
}

// Takes the meeting off the grid, changes its length, then places it again with its former state.
// Each step acts on the current meeting, so it is made current again before each one. avant must
// be read before the call, as it holds what is put back on failure.
void TGrilleRencontre::ChangerDuree(std::uint32_t r, const TRencontre& avant, std::int32_t place,
                                    std::int32_t duree) {
  enPlacement_ = true;
  WinRencontre::AllerALaRencontre(r);
  WinCalculRencontres::PlacerRencontreCourante(NonPlace, 1440, true, this);
  WinRencontre::AllerALaRencontre(r);
  WinRencontre::ModifierDureeRencontreCourante(duree);
  const std::int32_t p = GR::VersMinuteJournee(place, session_, planning_);
  WinRencontre::AllerALaRencontre(r);
  if (!WinCalculRencontres::PlacerRencontreCourante(avant.Etat, p, true, this)) {
    // Refused at the new length: the meeting keeps its place and length
    // rather than stay unplaced.
    WinRencontre::AllerALaRencontre(r);
    WinRencontre::ModifierDureeRencontreCourante(avant.Duree);
    WinRencontre::AllerALaRencontre(r);
    // The old length is restored before the old place. avant.Place comes from the record and is
    // already a minute of the day, so unlike place it is not converted.
    WinCalculRencontres::PlacerRencontreCourante(avant.Etat, avant.Place, true, this);
  }
  enPlacement_ = false;
  if (WinRencontre::AllerALaRencontre(r)) WinCalculRencontres::DiagnostiquerRencontreCourante(true);
  ApresChangement(r);
}

void TGrilleRencontre::ApresChangement(std::uint32_t rencontre) {
  // The meeting moved or stretched is the selection, alone.
  TResumeSelectionRencontres& resume = Selection ? *Selection : WinRbRct::ResumeSelectionRencontres();
  WinRbRct::ReinitialiserResume(resume, session_);
  WinRbRct::AjouterRencontreAuResume(rencontre, resume);
  const std::vector<std::uint32_t> copie = resume.Rencontres;
  WinAffRencontre::AppliquerSelectionRencontres(copie, &resume);
  UniteTable::SignalerBaseModifiee();
  Synchroniser();
  if (SurPlacement) SurPlacement();
}

namespace FicGrilleRencontre {

// Builds the resize pointer for codes 3, 4 and 5; another value would give the arrow and the bar
// without a head. The hot spot at 0, 0 is the arrow's tip, so the point tested by BordSous is the
// one the user aims with.
QCursor CurseurPoignee(int curseur) {
  QPixmap image(32, 32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  // The arrow, its tip on the hot spot.
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygon({QPoint(0, 0), QPoint(0, 15), QPoint(4, 11), QPoint(7, 18), QPoint(9, 17),
                          QPoint(6, 10), QPoint(11, 10)}));
  // The handle: a bar with a head above (up), below (down) or both.
  p.setBrush(Qt::black);
  p.drawRect(14, 20, 12, 2);
  if (curseur == 4 || curseur == 5)
    p.drawPolygon(QPolygon({QPoint(20, 12), QPoint(16, 17), QPoint(24, 17)}));
  if (curseur == 3 || curseur == 5)
    p.drawPolygon(QPolygon({QPoint(20, 30), QPoint(16, 25), QPoint(24, 25)}));
  // Painting is ended before the pixmap is copied into the cursor, since Qt does not allow copying
  // a pixmap that is still being painted.
  p.end();
  return QCursor(image, 0, 0);
}

void PeindreDisponibilite(TCanevas& c, const QRect& r, std::uint32_t masque,
                          std::uint32_t fondHachures) {
  // Two bits of the mask are read: 0x20000000 for unavailable and 0x40000000 for closed. With both
  // set the two colours are hatched over fondHachures, which is not used otherwise; with neither
  // the cell is plain grey.
  const bool indisponible = (masque & 0x20000000u) != 0, fermee = (masque & 0x40000000u) != 0;
  if (indisponible && fermee) {
    c.CouleurPinceau = fondHachures;
    c.RemplirRect(r);
    c.Hachurer(r, 12, CouleurFermee, CouleurIndisponible);
  } else {
    c.CouleurPinceau = indisponible ? CouleurIndisponible : fermee ? CouleurFermee : clGray;
    c.RemplirRect(r);
  }
}

// Registers the text that paintEvent looks up for conflict blocks, so it belongs before the first
// grid is shown.
void Initialiser() { Traduction::AjouterTextes(TextesGrille); }

}  // namespace FicGrilleRencontre
}  // namespace zem
