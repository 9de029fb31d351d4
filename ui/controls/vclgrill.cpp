/*
 * Lays out, scrolls and paints a grid of equal cells with title bands above and to the left. The
 * cells live on a child panel that sends its painting and mouse events back to the grid, while the
 * titles are painted on the grid's own surface. Setters that change sizes or counts go through
 * MettreEnPage, which computes the cell size, places the panel and bars, then brings the corner
 * within its limits. The corner coin_ is the first cell in view; both bars, the wheel and
 * RendreZoneVisible move it through SetCoinHautGauche. Cells are numbered from 0, but the selected
 * column and row from 1, with 0 for none.
 */
#include "ui/controls/vclgrill.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

#include "ui/controls/ChaineQt.h"

namespace zem {

namespace {

// Pixels taken by a bar that is shown. The vertical bar takes them from the cells' width, the
// horizontal one from their height.
constexpr int EpaisseurBarreGrille = 17;

}  // namespace

// The cell panel: the grid paints it and hears its mouse.
class TCustomGrille::TPanneau : public QWidget {
 public:
  // The grid is also the Qt parent, so it deletes the panel and the reference lasts as long as the
  // panel does.
  explicit TPanneau(TCustomGrille& grille) : QWidget(&grille), grille_(grille) {
    setObjectName(QStringLiteral("PanneauCellules"));
    // Without tracking, Qt would report moves only while a button is held.
    setMouseTracking(true);
    // Qt then does not erase the background, so PeindreCellules has to fill the whole panel before
    // drawing cells.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    grille_.PeindreCellules(p, e->rect());
  }
  void mousePressEvent(QMouseEvent* e) override { grille_.Souris(e, grille_.SurGrilleMouseDown); }
  void mouseMoveEvent(QMouseEvent* e) override { grille_.Souris(e, grille_.SurGrilleMouseMove); }
  void mouseReleaseEvent(QMouseEvent* e) override { grille_.Souris(e, grille_.SurGrilleMouseUp); }

 private:
  TCustomGrille& grille_;
};

TCustomGrille::TCustomGrille(QWidget* parent) : QFrame(parent) {
  panneau_ = new TPanneau(*this);
  barreH_ = new QScrollBar(Qt::Horizontal, this);
  barreH_->setObjectName(QStringLiteral("BarreHorizontale"));
  barreV_ = new QScrollBar(Qt::Vertical, this);
  barreV_->setObjectName(QStringLiteral("BarreVerticale"));
  barreH_->hide();
  barreV_->hide();
  // The bar's new value becomes the corner. SetCoinHautGauche writes it back to the bars with
  // their signals blocked, so the exchange stops there.
  connect(barreH_, &QScrollBar::valueChanged, this, [this](int v) {
    SetCoinHautGauche({v, coin_.Y});
  });
  connect(barreV_, &QScrollBar::valueChanged, this, [this](int v) {
    SetCoinHautGauche({coin_.X, v});
  });
  setAutoFillBackground(true);
  resize(200, 200);
}

TCustomGrille::~TCustomGrille() = default;

// For the integers that affect the layout. Callers bring the value within its range first, so an
// out of range value that clamps to the present one costs no layout.
void TCustomGrille::Changer(int& valeur, int nouvelle) {
  if (valeur == nouvelle) return;
  valeur = nouvelle;
  MettreEnPage();
}

void TCustomGrille::SetColCount(int n) {
  n = std::max(0, n);
  if (n == colCount_) return;
  colCount_ = n;
  // The selection counts from 1: with column 5 selected, going down to 4 columns clears it, going
  // down to 5 keeps it.
  if (colonneSelectionnee_ > n) colonneSelectionnee_ = 0;
  // Called with the new count but before the layout, so cell sizes and corner are still the old
  // ones while it runs.
  ColCountChanged();
  MettreEnPage();
}

void TCustomGrille::SetRowCount(int n) {
  n = std::max(0, n);
  if (n == rowCount_) return;
  rowCount_ = n;
  if (ligneSelectionnee_ > n) ligneSelectionnee_ = 0;
  RowCountChanged();
  MettreEnPage();
}

// 0 means no limit: all the columns are in view and no horizontal bar is needed.
void TCustomGrille::SetVisibleCol(int n) { Changer(visibleCol_, std::max(0, n)); }
void TCustomGrille::SetVisibleRow(int n) { Changer(visibleRow_, std::max(0, n)); }
// At least 1, since TypeSeparateur takes a remainder by this number.
void TCustomGrille::SetCellulesParLigne(int n) { Changer(cellulesParLigne_, std::max(1, n)); }
void TCustomGrille::SetCellulesParColonne(int n) { Changer(cellulesParColonne_, std::max(1, n)); }
void TCustomGrille::SetMinColWidth(int n) { Changer(minColWidth_, std::max(1, n)); }
void TCustomGrille::SetMinRowHeight(int n) { Changer(minRowHeight_, std::max(1, n)); }
void TCustomGrille::SetMargeDroite(int n) { Changer(margeDroite_, std::max(0, n)); }
void TCustomGrille::SetMargeBasse(int n) { Changer(margeBasse_, std::max(0, n)); }
void TCustomGrille::SetEpaisseurTitreColonnes(int n) {
  Changer(epaisseurTitreColonnes_, std::max(0, n));
}
void TCustomGrille::SetEpaisseurTitreLignes(int n) {
  Changer(epaisseurTitreLignes_, std::max(0, n));
}

bool TCustomGrille::SetOrientation(int o) {
  // The orientation changes only when both groupings are equal. Otherwise false is returned and
  // nothing has changed.
  if ((o != 1 && o != 2) || cellulesParLigne_ != cellulesParColonne_) return false;
  orientation_ = o;
  Rafraichir();
  return true;
}

void TCustomGrille::SetTitreColonnes(const std::vector<std::string>& Titres) {
  titreColonnes_ = Titres;
  update();
}

void TCustomGrille::SetTitreLignes(const std::vector<std::string>& Titres) {
  titreLignes_ = Titres;
  update();
}

void TCustomGrille::SetHorzCadreAdjust(TCadreAdjust c) {
  horzCadreAdjust_ = c;
  update();
}

void TCustomGrille::SetVertCadreAdjust(TCadreAdjust c) {
  vertCadreAdjust_ = c;
  update();
}

void TCustomGrille::SetTitreColonnesTransparent(bool t) {
  titreColonnesTransparent_ = t;
  update();
}

void TCustomGrille::SetTitreLignesTransparent(bool t) {
  titreLignesTransparent_ = t;
  update();
}

void TCustomGrille::SetGrilleColor(TColor c) {
  grilleColor_ = c;
  panneau_->update();
}

void TCustomGrille::SetGrilleCursor(const QCursor& Curseur) { panneau_->setCursor(Curseur); }

void TCustomGrille::SetGrilleOption(TGrilleOption o) {
  grilleOption_ = o;
  // A selection lives only under its own option, so changing to another option drops it.
  if (o != go_ColSelection) colonneSelectionnee_ = 0;
  if (o != go_RowSelection) ligneSelectionnee_ = 0;
  update();
}

void TCustomGrille::SelectionnerColonne(int Colonne) {
  if (grilleOption_ != go_ColSelection) return;
  // Counted from 1; 0 or a number out of range deselects.
  colonneSelectionnee_ = Colonne >= 1 && Colonne <= colCount_ ? Colonne : 0;
  update();
}

void TCustomGrille::SelectionnerLigne(int Ligne) {
  if (grilleOption_ != go_RowSelection) return;
  ligneSelectionnee_ = Ligne >= 1 && Ligne <= rowCount_ ? Ligne : 0;
  update();
}

void TCustomGrille::MontrerZone(const TGrilleZone& Zone) {
  zoneSelectionnee_ = Zone;
  RendreZoneVisible(Zone);
  // Needed even after RendreZoneVisible, which repaints nothing when the zone was already in view
  // and the corner stays put.
  panneau_->update();
}

// ---------------------------------------------------------------------------
// Layout

int TCustomGrille::ColonnesVues() const {
  // Never below 1, even for an empty grid, because the layout divides by it. A limit of 5 with 3
  // columns gives 3.
  return std::max(1, visibleCol_ > 0 ? std::min(visibleCol_, colCount_) : colCount_);
}

int TCustomGrille::LignesVues() const {
  return std::max(1, visibleRow_ > 0 ? std::min(visibleRow_, rowCount_) : rowCount_);
}

void TCustomGrille::MettreEnPage() {
  // Setters called from TopLeftChanged or PostResize while the layout runs come back here. They
  // keep their new value but start no second layout.
  if (miseEnPage_) return;
  miseEnPage_ = true;
  // Lowers the flag on every way out, an exception included; left raised, it would block all later
  // layouts.
  struct TFin {
    bool& b;
    ~TFin() { b = false; }
  } fin{miseEnPage_};
  const int vc = ColonnesVues(), vr = LignesVues();
  const bool horizontale = colCount_ > vc, verticale = rowCount_ > vr;
  const int x0 = epaisseurTitreLignes_, y0 = epaisseurTitreColonnes_;
  const int largeur =
      width() - x0 - margeDroite_ - (verticale ? EpaisseurBarreGrille : 0) - 2 * frameWidth();
  const int hauteur =
      height() - y0 - margeBasse_ - (horizontale ? EpaisseurBarreGrille : 0) - 2 * frameWidth();
  // With this option cells are sized as if the asked number existed: 10 asked and 4 present gives
  // cells a tenth of the room wide, and a panel covering only 4 of them.
  const int dc = DimensionnerAuDelaDesCellules ? std::max(vc, visibleCol_) : vc;
  const int dr = DimensionnerAuDelaDesCellules ? std::max(vr, visibleRow_) : vr;
  // One pixel is kept for the closing line: a room of 201 for 10 columns gives cells of 20 and a
  // panel of 10 * 20 + 1 = 201. The minimum width wins over the room, so the panel may then be
  // larger than it.
  colWidth_ = std::max(minColWidth_, (largeur - 1) / dc);
  rowHeight_ = std::max(minRowHeight_, (hauteur - 1) / dr);
  const int f = frameWidth();
  panneau_->setGeometry(f + x0, f + y0, vc * colWidth_ + 1, vr * rowHeight_ + 1);
  barreH_->setVisible(horizontale);
  barreV_->setVisible(verticale);
  barreH_->setGeometry(f + x0, panneau_->geometry().bottom() + 1, panneau_->width(),
                       EpaisseurBarreGrille);
  barreV_->setGeometry(panneau_->geometry().right() + 1, f + y0, EpaisseurBarreGrille,
                       panneau_->height());
  MettreAJourBarres();
  SetCoinHautGauche(coin_);  // within the new limits
  // Only now do the cells have their new sizes: what is placed on them
  // follows.
  PostResize();
  update();
  panneau_->update();
}

void TCustomGrille::MettreAJourBarres() {
  const int vc = ColonnesVues(), vr = LignesVues();
  // setRange and setValue may change a bar's value. Unblocked, they would call SetCoinHautGauche
  // in the middle of the update, with only one bar brought up to date.
  const QSignalBlocker bh(barreH_), bv(barreV_);
  // The last position still shows a full page: 10 columns with 4 in view give 0 to 6.
  barreH_->setRange(0, std::max(0, colCount_ - vc));
  barreH_->setPageStep(vc);
  barreH_->setValue(coin_.X);
  barreV_->setRange(0, std::max(0, rowCount_ - vr));
  barreV_->setPageStep(vr);
  barreV_->setValue(coin_.Y);
}

void TCustomGrille::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  MettreEnPage();
}

void TCustomGrille::SetCoinHautGauche(TListCoord Coin) {
  const TListCoord c{std::clamp(Coin.X, 0, std::max(0, colCount_ - ColonnesVues())),
                     std::clamp(Coin.Y, 0, std::max(0, rowCount_ - LignesVues()))};
  // An unchanged corner ends here, without notification or repaint.
  if (c == coin_) return;
  coin_ = c;
  MettreAJourBarres();
  TopLeftChanged();
  update();
  panneau_->update();
}

void TCustomGrille::RendreZoneVisible(const TGrilleZone& Zone) {
  TListCoord c = coin_;
  // Moves one axis as little as possible. With 5 in view from 0, zone 6 to 7 gives min(6, 7 - 5 +
  // 1) = 3, so 3 to 7 are shown. A zone too long for the view, 6 to 14, gives min(6, 10) = 6 and
  // shows its beginning.
  auto axe = [](int premier, int dernier, int coin, int vues) {
    if (premier < coin) return premier;
    if (dernier >= coin + vues) return std::min(premier, dernier - vues + 1);
    return coin;
  };
  // A negative start leaves that axis where it is, and an end before the start counts as a single
  // cell.
  if (Zone.Left >= 0) c.X = axe(Zone.Left, std::max(Zone.Left, Zone.Right), c.X, ColonnesVues());
  if (Zone.Top >= 0) c.Y = axe(Zone.Top, std::max(Zone.Top, Zone.Bottom), c.Y, LignesVues());
  SetCoinHautGauche(c);
}

void TCustomGrille::RendreCelluleVisible(TListCoord Cellule) {
  RendreZoneVisible({Cellule.X, Cellule.Y, Cellule.X, Cellule.Y});
}

// ---------------------------------------------------------------------------
// Geometry

QRect TCustomGrille::RectCellule(TListCoord Cellule) const {
  // In panel coordinates, the inside of the cell without its lines. With a width of 20 and the
  // corner at column 2, column 3 covers x 21 to 39, between the lines at 20 and 40. A cell out of
  // view gets a rectangle outside the panel.
  return QRect((Cellule.X - coin_.X) * colWidth_ + 1, (Cellule.Y - coin_.Y) * rowHeight_ + 1,
               colWidth_ - 1, rowHeight_ - 1);
}

QRect TCustomGrille::RectZone(const TGrilleZone& Zone) const {
  return vclgrill::RectEnglobant(RectCellule({Zone.Left, Zone.Top}),
                                 RectCellule({Zone.Right, Zone.Bottom}));
}

TListCoord TCustomGrille::CelluleDuPoint(QPoint Point) const {
  // Negative points are refused before dividing, because integer division rounds towards zero: -5
  // / 20 would give the first column.
  if (Point.x() < 0 || Point.y() < 0 || colWidth_ <= 0 || rowHeight_ <= 0) return {-1, -1};
  // A point on a line belongs to the cell after it; on the closing line, i equals the number in
  // view and {-1, -1} is returned.
  const int i = Point.x() / colWidth_, j = Point.y() / rowHeight_;
  const int c = coin_.X + i, r = coin_.Y + j;
  if (i >= ColonnesVues() || j >= LignesVues() || c >= colCount_ || r >= rowCount_) return {-1, -1};
  return {c, r};
}

TGrilleZone TCustomGrille::ZoneDuRect(const QRect& Rect) const {
  // The corners are brought within the cells in view.
  const int largeur = std::min(ColonnesVues(), colCount_ - coin_.X) * colWidth_ - 1;
  const int hauteur = std::min(LignesVues(), rowCount_ - coin_.Y) * rowHeight_ - 1;
  // With no column or no row the limit is -1, and the default zone is returned.
  if (largeur < 0 || hauteur < 0) return {};
  auto dans = [&](QPoint p) {
    return CelluleDuPoint({std::clamp(p.x(), 0, largeur), std::clamp(p.y(), 0, hauteur)});
  };
  const TListCoord a = dans(Rect.topLeft()), b = dans(Rect.bottomRight());
  return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

void TCustomGrille::InvaliderZone(const TGrilleZone& Zone) {
  // One pixel more on each side takes in the lines around the zone.
  if (!Zone.EstVide()) panneau_->update(RectZone(Zone).adjusted(-1, -1, 1, 1));
}

void TCustomGrille::Rafraichir() {
  // repaint draws at once, where update would wait for the event loop. The panel is a separate
  // widget and is asked on its own.
  repaint();
  panneau_->repaint();
}

int TCustomGrille::TypeSeparateur(TListCoord Cellule) {
  // The owner's answer, when there is a handler, replaces the rule below.
  if (SurRequeteSeparateurGrille) return SurRequeteSeparateurGrille(*this, 0, Cellule);
  const int place = orientation_ == 2 ? Cellule.Y : Cellule.X;
  const int periode = orientation_ == 2 ? cellulesParLigne_ : cellulesParColonne_;
  if (periode <= 1) return 0;
  const int r = place % periode;
  // 0 is a full line, 1 a dotted one, 2 only short marks at both ends. With a period of 4, places
  // 0 to 3 give 0, 2, 1, 2: full between groups, dotted at the half.
  return r == 0 ? 0 : r == periode / 2 ? 1 : 2;
}

// ---------------------------------------------------------------------------
// Painting

QRect TCustomGrille::RectTitreColonne(int Indice) const {
  const int i = Indice - coin_.X;
  // With caBarre titles stand on the lines rather than the cells, and there is one more line than
  // cells in view.
  const int fin = ColonnesVues() + (horzCadreAdjust_ == caBarre ? 1 : 0);
  if (i < 0 || i >= fin || epaisseurTitreColonnes_ == 0) return QRect();
  const int x = frameWidth() + epaisseurTitreLignes_ + i * colWidth_;
  // Centred on the line: with columns of 20 the box runs from 10 pixels before it to 10 after.
  if (horzCadreAdjust_ == caBarre)
    return QRect(x - colWidth_ / 2, frameWidth(), colWidth_, epaisseurTitreColonnes_);
  return QRect(x + 1, frameWidth(), colWidth_ - 1, epaisseurTitreColonnes_);
}

QRect TCustomGrille::RectTitreLigne(int Indice) const {
  const int j = Indice - coin_.Y;
  const int fin = LignesVues() + (vertCadreAdjust_ == caBarre ? 1 : 0);
  // The empty rectangle tells PeindreTitres to write nothing for this row.
  if (j < 0 || j >= fin || epaisseurTitreLignes_ == 0) return QRect();
  const int y = frameWidth() + epaisseurTitreColonnes_ + j * rowHeight_;
  if (vertCadreAdjust_ == caBarre)
    return QRect(frameWidth(), y - rowHeight_ / 2, epaisseurTitreLignes_ - 3, rowHeight_);
  return QRect(frameWidth() + 2, y + 1, epaisseurTitreLignes_ - 5, rowHeight_ - 1);
}

void TCustomGrille::paintEvent(QPaintEvent* e) {
  QFrame::paintEvent(e);
  QPainter p(this);
  PeindreTitres(p);
}

void TCustomGrille::PeindreTitres(QPainter& p) {
  const int f = frameWidth();
  const QRect bandeColonnes(f + epaisseurTitreLignes_, f, panneau_->width(),
                            epaisseurTitreColonnes_);
  const QRect bandeLignes(f, f + epaisseurTitreColonnes_, epaisseurTitreLignes_,
                          panneau_->height());
  if (!titreColonnesTransparent_) p.fillRect(bandeColonnes, VersQColor(CouleurTitres));
  if (!titreLignesTransparent_) p.fillRect(bandeLignes, VersQColor(CouleurTitres));
  p.setFont(font());
  // With caBarre a column title is centred on its line, while a row title is pushed right, towards
  // the cells.
  auto alignement = [](TCadreAdjust c, bool colonnes) {
    if (c == caLeft) return Qt::AlignLeft | Qt::AlignVCenter;
    if (c == caRight || (c == caBarre && !colonnes)) return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignHCenter | Qt::AlignVCenter;
  };
  auto ecrire = [&](const QRect& r, const std::string& texte, bool choisi, Qt::Alignment a) {
    if (r.isEmpty() || texte.empty()) return;
    if (choisi) p.fillRect(r, VersQColor(clHighlight));
    QFont police = font();
    // The bold is set before measuring, so that AjusterTitre fits the text as it will be drawn.
    police.setBold(choisi);
    p.setFont(police);
    p.setPen(VersQColor(choisi ? clHighlightText : CouleurTexteTitres));
    // Centred and cut by the box, a long name would lose both its ends.
    const vclgrill::TTitreAjuste t =
        vclgrill::AjusterTitre(QFontMetrics(police), VersQString(texte), r.size());
    p.drawText(r, static_cast<int>(a) | t.Options, t.Texte);
  };
  p.save();
  // Half a column more on each side lets the first and last caBarre titles show whole.
  p.setClipRect(bandeColonnes.adjusted(-colWidth_ / 2, 0, colWidth_ / 2, 0));
  for (int c = coin_.X; c < static_cast<int>(titreColonnes_.size()); ++c) {
    // A title among empty ones (a day's name over the middle of its places)
    // spreads over them, as far on each side, its centre kept.
    const int libres = vclgrill::TitresVidesAutour(titreColonnes_, c);
    ecrire(RectTitreColonne(c).adjusted(-libres * colWidth_, 0, libres * colWidth_, 0),
           titreColonnes_[static_cast<std::size_t>(c)], colonneSelectionnee_ == c + 1,
           alignement(horzCadreAdjust_, true));
  }
  p.restore();
  p.save();
  p.setClipRect(bandeLignes.adjusted(0, -rowHeight_ / 2, 0, rowHeight_ / 2));
  for (int r = coin_.Y; r < static_cast<int>(titreLignes_.size()); ++r) {
    // A row's title (an hour, mostly) may take the band's whole width before
    // being cut: a few pixels of margin lost read better than "0…0".
    const std::string& texte = titreLignes_[static_cast<std::size_t>(r)];
    const QRect boite = RectTitreLigne(r);
    if (boite.isEmpty()) continue;
    // The same bold as in ecrire, otherwise a selected title could be measured as fitting and then
    // be cut.
    QFont police = font();
    police.setBold(ligneSelectionnee_ == r + 1);
    ecrire(vclgrill::BoiteTitreLigne(QFontMetrics(police), VersQString(texte), boite, f,
                                     epaisseurTitreLignes_),
           texte, ligneSelectionnee_ == r + 1, alignement(vertCadreAdjust_, false));
  }
  p.restore();
}

void TCustomGrille::PeindreCellules(QPainter& p, const QRect& zone) {
  // Runs before the canvas has its painter, so nothing can be drawn on canevas_ from it.
  PrePaint();
  canevas_.DefinirPeintre(&p);
  // The painter lasts only for this paint event. It is detached on every way out so that the
  // canvas never keeps a pointer to it.
  struct TFin {
    TCanevasPeintre& c;
    ~TFin() { c.DefinirPeintre(nullptr); }
  } fin{canevas_};
  const int vc = ColonnesVues(), vr = LignesVues();
  p.fillRect(panneau_->rect(), VersQColor(grilleColor_));
  for (int j = 0; j < vr && coin_.Y + j < rowCount_; ++j)
    for (int i = 0; i < vc && coin_.X + i < colCount_; ++i) {
      const TListCoord cellule{coin_.X + i, coin_.Y + j};
      const QRect r = RectCellule(cellule);
      // Only cells touching the area to repaint reach OnDrawCell, so the handler cannot count on
      // being called for the whole view.
      if (!r.intersects(zone)) continue;
      // Set again for each cell, so that what the handler changed for one cell does not carry over
      // to the next.
      canevas_.Police = font();
      canevas_.PinceauVide = false;
      canevas_.CouleurPinceau = grilleColor_;
      canevas_.CouleurPolice = clBlack;
      if (OnDrawCell) OnDrawCell(*this, cellule.X, cellule.Y, r);
    }
  // The lines: along the places by their kind, the others full.
  const QColor couleur = VersQColor(LinesColor);
  // Lines come after the cells and cover what a handler drew over them.
  const int largeur = vc * colWidth_, hauteur = vr * rowHeight_;
  auto ligne = [&](bool verticale, int position, int genre) {
    QPen stylo(couleur);
    stylo.setStyle(genre == 1 ? Qt::DotLine : Qt::SolidLine);
    p.setPen(stylo);
    const int longueur = verticale ? hauteur : largeur;
    auto trait = [&](int de, int a) {
      if (verticale)
        p.drawLine(position, de, position, a);
      else
        p.drawLine(de, position, a, position);
    };
    // Kind 2 leaves the middle open and marks just 3 pixels at each end.
    if (genre == 2) {
      trait(0, 3);
      trait(longueur - 3, longueur);
    } else {
      trait(0, longueur);
    }
  };
  // One line more than columns; the last, at vc * colWidth_, falls on the extra pixel of the
  // panel. The outer lines are full whatever TypeSeparateur says, and so are all the vertical ones
  // in orientation 2, where the kinds apply to the horizontal lines.
  for (int i = 0; i <= vc; ++i) {
    const bool bord = i == 0 || i == vc;
    ligne(true, i * colWidth_,
          bord || orientation_ == 2 ? 0 : TypeSeparateur({coin_.X + i, coin_.Y}));
  }
  for (int j = 0; j <= vr; ++j) {
    const bool bord = j == 0 || j == vr;
    ligne(false, j * rowHeight_,
          bord || orientation_ != 2 ? 0 : TypeSeparateur({coin_.X, coin_.Y + j}));
  }
  // Drawn last, over the lines. drawRect reaches one pixel beyond the given width and height,
  // hence the -1.
  if (!zoneSelectionnee_.EstVide()) {
    p.setPen(QPen(VersQColor(clHighlight), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(RectZone(zoneSelectionnee_).adjusted(0, 0, -1, -1));
  }
}

// ---------------------------------------------------------------------------
// Mouse

void TCustomGrille::Souris(QMouseEvent* e, const TEvenementSouris& evenement) {
  if (!evenement) return;
  const QPoint point = e->position().toPoint();
  // Coordinates are the panel's, and the cell is {-1, -1} off the cells, as when a drag leaves the
  // panel. For a move Qt gives no button here.
  evenement(*this, e->button(), e->modifiers(), point.x(), point.y(), CelluleDuPoint(point));
}

void TCustomGrille::wheelEvent(QWheelEvent* e) {
  // Qt counts 120 for a notch, positive away from the user: 240 moves the view up two rows.
  // SetCoinHautGauche keeps the result within limits.
  const int crans = e->angleDelta().y() / 120;
  if (crans != 0 && rowCount_ > LignesVues()) SetCoinHautGauche({coin_.X, coin_.Y - crans});
  // Accepted even when nothing moves, so the wheel does not go on to scroll a parent.
  e->accept();
}

namespace vclgrill {

int TitresVidesAutour(const std::vector<std::string>& Titres, int Indice) {
  const int n = static_cast<int>(Titres.size());
  if (Indice < 0 || Indice >= n) return 0;
  // A place outside the list does not count as empty, which ends the search at both edges.
  const auto vide = [&](int i) {
    return i >= 0 && i < n && Titres[static_cast<std::size_t>(i)].empty();
  };
  // Both sides must be free for the box to grow, so the title keeps its centre. For "", "", "Lu",
  // "", "Ma" and index 2, the first step passes and the second meets "Ma": the result is 1.
  int k = 0;
  while (vide(Indice - k - 1) && vide(Indice + k + 1)) ++k;
  return k;
}

TTitreAjuste AjusterTitre(const QFontMetrics& Mesures, const QString& Texte, QSize Boite) {
  // Three tries in order: one line, several lines, then a cut in the middle. The number returned
  // with the text is the Qt flag to add to the alignment.
  if (Mesures.horizontalAdvance(Texte) <= Boite.width()) return {Texte, 0};
  // The height is practically unlimited, so the rectangle tells how much the wrapped text really
  // needs.
  const QRect lignes =
      Mesures.boundingRect(QRect(0, 0, Boite.width(), 1 << 16), Qt::TextWordWrap, Texte);
  // The width is tested too: wrapping breaks only between words, and a single word wider than the
  // box must go on to the cut.
  if (lignes.width() <= Boite.width() && lignes.height() <= Boite.height())
    return {Texte, Qt::TextWordWrap};
  return {Mesures.elidedText(Texte, Qt::ElideMiddle, Boite.width()), 0};
}

QRect BoiteTitreLigne(const QFontMetrics& Mesures, const QString& Texte, const QRect& Boite,
                      int Gauche, int Epaisseur) {
  // The box with its margins is kept whenever the text fits it. For a band of 40, a plain row box
  // is 35 wide and the widened one 39.
  if (Boite.isEmpty() || Mesures.horizontalAdvance(Texte) <= Boite.width()) return Boite;
  return QRect(Gauche, Boite.top(), std::max(Epaisseur - 1, 0), Boite.height());
}

QRect RectEnglobant(const QRect& A, const QRect& B) {
  const int gauche = std::min(A.left(), B.left()), haut = std::min(A.top(), B.top());
  // Edges are taken as left + width because QRect::right() is one less. Boxes of 19 at 1 and 41
  // give 60 - 1 = 59, and the two corners may come in either order.
  const int droite = std::max(A.left() + A.width(), B.left() + B.width());
  const int bas = std::max(A.top() + A.height(), B.top() + B.height());
  return QRect(gauche, haut, droite - gauche, bas - haut);
}

}  // namespace vclgrill
}  // namespace zem
