/*
 * Builds a framed, skin-coloured shell around a column list and keeps the two in step. The shell
 * holds no rows; its list events are references to the inner list's own, so a handler assigned
 * here is assigned there. Disposer stacks the sort strip, the list and the information bar, and
 * runs again when one of them appears, disappears or changes size. An event filter on the inner
 * viewport uses its paints to notice a new skin version and to refresh the strip and the bar.
 * Buttons are created on first demand, then only shown or hidden, with DisposerBoutons run after
 * the change.
 */
#include "ui/skin/XeSkinListe.h"

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinFormArrondie.h"

namespace zem {

namespace {

// The scroll bars of the skinned lists: as wide as the vertical scroll area.
class TStyleAscenseursListe : public QProxyStyle {
 public:
  // The extent applies to both orientations. The list's buttons are squares of the same side, so
  // they line up with the scroll bars they sit beside.
  int pixelMetric(PixelMetric metrique, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metrique == PM_ScrollBarExtent) return TXeSkinListe::LargeurAscenseurVertical();
    return QProxyStyle::pixelMetric(metrique, option, widget);
  }
};

// One style for every list, freed with the application.
QStyle* StyleAscenseursListe() {
  // The QPointer becomes null when the application deletes the style, so a later call makes a new
  // one instead of returning a dangling pointer. QWidget::setStyle takes no ownership, hence the
  // parent given below.
  static QPointer<TStyleAscenseursListe> style;
  if (!style) {
    style = new TStyleAscenseursListe;
    style->setParent(QCoreApplication::instance());
  }
  return style;
}

// The glyphs of the list's own buttons, drawn in the colour given.
QPixmap GlypheBoutonListe(bool cle, bool deploye, TColor couleur) {
  QPixmap image(11, 11);
  // A new pixmap has undefined content, so it must be cleared before the painter draws on it.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, cle);
  const QColor c = VersQColor(couleur);
  p.setPen(QPen(c, 1.5));
  if (cle) {
    // A key: its bow on the left, its bit on the right.
    p.drawEllipse(QRectF(1, 3, 5, 5));
    p.drawLine(QPointF(6, 5.5), QPointF(10.5, 5.5));
    p.drawLine(QPointF(9, 5.5), QPointF(9, 8.5));
  } else {
    // Without antialiasing the one-pixel pen falls on whole pixels: a 10 by 10 rectangle then
    // covers pixels 0 to 10, the full 11 of the image. The bars of the sign span 3 to 7 and cross
    // at 5, the centre.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(c, 1));
    p.drawRect(0, 0, 10, 10);
    p.fillRect(3, 5, 5, 1, c);
    if (!deploye) p.fillRect(5, 3, 1, 5, c);  // + to expand, - to fold
  }
  return image;
}

// Indices into the skin's colour set, ordered by distance from the highest level. CouleurDeNiveau
// uses the size of this table as its limit, so adding an entry extends the coloured levels.
constexpr std::array<int, 5> CouleursNiveaux = {0, 2, 4, 5, 6};

}  // namespace

// ---------------------------------------------------------------------------
// The strip of the sort cursors

class TXeSkinListe::TBandeTris : public QWidget {
 public:
  // A child of the skinned list that keeps only a reference to it: positions, captions and columns
  // are read from the list at each paint or click, so a call to update() is enough after a change.
  explicit TBandeTris(TXeSkinListe& liste) : QWidget(&liste), liste_(liste) {
    setObjectName(QStringLiteral("BandeTris"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const TJeuxCouleurs jeu = JeuxCouleursDeListe(&liste_);
    p.fillRect(rect(), VersQColor(CouleurDuJeu(jeu, 0)));
    QFont f = font();
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    // Drawn from the last cursor down, so that cursor 1 is painted last and stays on top where the
    // drawings touch.
    for (int curseur = liste_.nombreTris_; curseur >= 1; --curseur) {
      const QRect r = liste_.RectangleCurseurTri(curseur);
      // A cursor whose column is unknown, hidden or scrolled out of view has an empty rectangle
      // and is left out.
      if (r.isEmpty()) continue;
      const TColor fond = CouleurDuJeu(jeu, curseur == 1 ? 5 : 3);
      p.setPen(Qt::NoPen);
      p.setBrush(VersQColor(fond));
      p.drawRoundedRect(r.adjusted(0, 0, -1, -1), 3, 3);
      // The tip pointing at the column.
      const int milieu = r.center().x();
      // The rectangle is 10 pixels high, so bottom() is 9: the tip starts at y 8, inside the
      // rounded body, and ends at y 11, still within the strip's 13 pixels.
      p.drawPolygon(QPolygon({QPoint(milieu - 3, r.bottom() - 1),
                              QPoint(milieu + 4, r.bottom() - 1), QPoint(milieu, r.bottom() + 2)}));
      // The text colour is derived from the fill, so the caption stays readable whatever the
      // skin's colours are.
      p.setPen(VersQColor(graphpan::CouleurTexteContrastee(fond)));
      p.drawText(r.adjusted(2, 0, -2, -2), Qt::AlignCenter,
                 VersQString(liste_.LibelleTri(curseur)));
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton || liste_.nombreTris_ == 0) return;
    // A press outside the cursors takes cursor 1, so a simple click above a column brings the
    // first cursor there. A press on a cursor's rectangle replaces this choice in the loop.
    pris_ = 1;
    for (int curseur = 1; curseur <= liste_.nombreTris_; ++curseur)
      if (liste_.RectangleCurseurTri(curseur).contains(e->position().toPoint())) pris_ = curseur;
  }
  // The move happens on release only; nothing follows the mouse in between. The cursor is let go
  // before the move, because the move may run the owner's sort handler. The strip and the inner
  // list share their left edge (see Disposer), so the x is passed on unconverted.
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (pris_ == 0) return;
    const int curseur = pris_;
    pris_ = 0;
    liste_.DeplacerCurseurTri(curseur, e->position().toPoint().x());
  }

 private:
  TXeSkinListe& liste_;
  int pris_ = 0;  // the cursor held by the mouse
};

// ---------------------------------------------------------------------------
// The information captions

TInfosLibelle::TInfosLibelle(TXeSkinListe& Liste, bool Selection, QWidget* parent)
    : QLabel(parent), liste_(Liste), selection_(Selection) {
  setAlignment((Selection ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

// Laying out again is needed only when the caption goes from empty to filled or back, since that
// is what may show or hide the bar. In automatic mode the text is stored but not displayed until
// the mode is switched off.
void TInfosLibelle::SetCaption(const std::string& Texte) {
  const bool avant = AUnTexte();
  caption_ = Texte;
  if (avant != AUnTexte()) liste_.Disposer();
  update();
}

// An automatic caption counts as having a text even when it shows 0, so switching the mode on may
// bring up the bar. The caption set by hand is kept for the return to manual mode.
void TInfosLibelle::SetAutomatique(bool Valeur) {
  const bool avant = AUnTexte();
  automatique_ = Valeur;
  if (avant != AUnTexte()) liste_.Disposer();
  update();
}

// The number is computed at each call and never stored, so repainting the bar is enough to bring
// it up to date. With 12 rows of which 2 are fixed, the extraction caption gives "10"; a negative
// difference is shown as 0.
std::string TInfosLibelle::TexteAffiche() const {
  if (!automatique_) return caption_;
  const int n = selection_ ? liste_.NombreLignesSelectionnees()
                           : liste_.GetRowCount() - liste_.GetFixedRows();
  return std::to_string(std::max(n, 0));
}

// Draws the computed text itself: the text property of QLabel is not used, only its font, palette
// and alignment.
void TInfosLibelle::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(font());
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(rect().adjusted(3, 0, -3, 0), static_cast<int>(alignment()),
             VersQString(TexteAffiche()));
}

// ---------------------------------------------------------------------------
// Creation

TXeSkinListe::TXeSkinListe(QWidget* parent)
    : QFrame(parent),
      liste_(new TZemStringList(this)),
      SurSauverPointeurs(liste_->SurSauverPointeurs),
      SurRestaurerPointeurs(liste_->SurRestaurerPointeurs),
      SurAccederAuPremier(liste_->SurAccederAuPremier),
      SurAvancer(liste_->SurAvancer),
      SurSelection(liste_->SurSelection),
      SurAfficherInfos(liste_->SurAfficherInfos),
      SurRequeteSelection(liste_->SurRequeteSelection),
      SurRequeteCreation(liste_->SurRequeteCreation),
      SurRequeteModification(liste_->SurRequeteModification),
      SurRequeteSuppression(liste_->SurRequeteSuppression),
      SurRequeteDeplacement(liste_->SurRequeteDeplacement),
      SurModification(liste_->SurModification),
      SurSuppression(liste_->SurSuppression),
      SurDeplacement(liste_->SurDeplacement),
      SurAccederInfoFantome(liste_->SurAccederInfoFantome),
      SurAccederCouleursFantome(liste_->SurAccederCouleursFantome),
      SurParseur(liste_->SurParseur),
      SurContinuerEdition(liste_->SurContinuerEdition),
      SurTerminerEdition(liste_->SurTerminerEdition),
      SurTerminerCreation(liste_->SurTerminerCreation),
      SurTailleColonneChangee(liste_->SurTailleColonneChangee),
      OnColWidthsChanged(liste_->OnColWidthsChanged),
      OnTopLeftChanged(liste_->OnTopLeftChanged),
      OnRowCountChanged(liste_->OnRowCountChanged),
      OnPreTopLeftChanged(liste_->OnPreTopLeftChanged),
      OnColumnMoved(liste_->OnColumnMoved),
      OnZemHint(liste_->OnZemHint),
      OnDblClick(liste_->OnDblClick),
      OnClick(liste_->OnClick),
      OnMouseDown(liste_->OnMouseDown),
      OnMouseMove(liste_->OnMouseMove),
      OnMouseUp(liste_->OnMouseUp),
      OnKeyDown(liste_->OnKeyDown) {
  liste_->setObjectName(QStringLiteral("ListeInterne"));
  liste_->ModeSkin = true;
  liste_->AscenseurVerticalPermanent = true;
  liste_->Ctl3D = false;
  liste_->SetBorderStyle(TBorderStyle::bsNone);
  liste_->verticalScrollBar()->setStyle(StyleAscenseursListe());
  liste_->horizontalScrollBar()->setStyle(StyleAscenseursListe());
  // From here on eventFilter sees the viewport's help and paint events before the inner list does.
  liste_->viewport()->installEventFilter(this);

  bandeTris_ = new TBandeTris(*this);
  bandeTris_->hide();
  barreInfos_ = new QWidget(this);
  barreInfos_->setObjectName(QStringLiteral("BarreInfos"));
  barreInfos_->hide();
  libelleExtraction_ = new TInfosLibelle(*this, false, barreInfos_);
  libelleExtraction_->setObjectName(QStringLiteral("LibelleExtraction"));
  libelleSelection_ = new TInfosLibelle(*this, true, barreInfos_);
  libelleSelection_->setObjectName(QStringLiteral("LibelleSelection"));

  // Created without a parent: addScrollBarWidget moves the holder into the scroll area, which then
  // owns it. The same goes for the horizontal one.
  boutonsVerticaux_ = new QWidget;
  boutonsVerticaux_->setObjectName(QStringLiteral("BoutonsAscenseurVertical"));
  liste_->addScrollBarWidget(boutonsVerticaux_, Qt::AlignTop);
  boutonsHorizontaux_ = new QWidget;
  boutonsHorizontaux_->setObjectName(QStringLiteral("BoutonsAscenseurHorizontal"));
  liste_->addScrollBarWidget(boutonsHorizontaux_, Qt::AlignLeft);
  // With no button yet, this gives both holders a zero length and hides them, so they take no room
  // beside the scroll bars.
  DisposerBoutons();
  liste_->SetScrollBars(liste_->ScrollBars());  // the vertical area kept on screen
  // Must come after the information bar is created, since the colours are applied to it without a
  // null test.
  AppliquerCouleurs();
  resize(200, 150);
}

// The inner list is a child, deleted by the QWidget destructor after this class's members are
// gone. Removing the filter first keeps the viewport's last events away from a half-destroyed
// object.
TXeSkinListe::~TXeSkinListe() { liste_->viewport()->removeEventFilter(this); }

// ---------------------------------------------------------------------------
// Skin

void TXeSkinListe::SetXeSkinData(const TXebsSkinData* Skin) {
  // The pointer is kept, not owned, and is read again while painting: the skin data must outlive
  // the list or be replaced before it goes. Null returns to the default colour set.
  skin_ = Skin;
  AppliquerCouleurs();
}

// Pushes the skin's colours into the inner list, the palette and the button pictures. The version
// is recorded first, in the form eventFilter compares it (-1 without skin): otherwise each paint
// would find a difference, apply the colours and ask for another paint.
void TXeSkinListe::AppliquerCouleurs() {
  versionSkin_ = skin_ ? skin_->Version() : -1;
  const TJeuxCouleurs jeu = JeuxCouleursDeListe(this);
  auto c = [&jeu](int i) { return CouleurDuJeu(jeu, i); };
  liste_->SetColor(clWhite);
  liste_->SetFixedColor(c(2));
  liste_->SetCouleurFond(c(0));
  liste_->SetCouleurSelection(c(4));
  liste_->SetCouleurLignes(c(2));
  liste_->SetCouleurLignesFixes(c(4));
  liste_->SetCouleurTexteFixe(c(6));
  liste_->SetCreateColor(c(1));
  liste_->SetCouleurTexteCreation(c(6));
  QPalette p = palette();
  p.setColor(QPalette::Window, VersQColor(c(0)));
  p.setColor(QPalette::Button, VersQColor(c(1)));
  p.setColor(QPalette::WindowText, VersQColor(c(6)));
  p.setColor(QPalette::ButtonText, VersQColor(c(6)));
  setPalette(p);
  barreInfos_->setAutoFillBackground(true);
  // The pictures have their colour drawn in, so they must be made again when colour 6 changes.
  if (boutonCle_) boutonCle_->AffecterGlyphe(GlypheBoutonListe(true, false, c(6)));
  if (boutonDeploiement_)
    boutonDeploiement_->AffecterGlyphe(GlypheBoutonListe(false, deployee_, c(6)));
  // The captions inherit this font from the bar. Without skin data the bar keeps the font it has.
  if (skin_) {
    QFont f = skin_->Police(true);
    f.setPixelSize(10);
    barreInfos_->setFont(f);
  }
  liste_->Invalider();
  update();
}

// Runs before the base handler, so the colours are in place for the first painting. Skin data
// already set is kept; after a reset to null, the next show looks for the window's again.
void TXeSkinListe::showEvent(QShowEvent* e) {
  // Without skin data of its own, it takes its window's.
  if (!skin_)
    if (const TXebsSkinData* skin = TXeCustomFormArrondie::SkinParent(parentWidget()))
      SetXeSkinData(skin);
  QFrame::showEvent(e);
}

// ---------------------------------------------------------------------------
// Columns

int TXeSkinListe::AjouterColonne(const std::string& Nom, int Largeur,
                                 TProcDessinColonne ProcDessinTitre,
                                 TProcDessinColonne ProcDessinCreation,
                                 TProcDessinColonne ProcDessinCellule,
                                 TProcEditionColonne ProcEdition, const std::string& Bulle) {
  return liste_->AjouterColonne(Nom, Largeur, std::move(ProcDessinTitre),
                                std::move(ProcDessinCreation), std::move(ProcDessinCellule),
                                std::move(ProcEdition), Bulle);
}

void TXeSkinListe::ReconstruireColonnes() {
  const bool visible = liste_->isVisible();
  liste_->hide();
  liste_->ReconstruireColonnes();
  liste_->setVisible(visible);
}

int TXeSkinListe::LargeurRestanteColonne(int Numero) const {
  // The needed width already includes this column, so its own width is added back. In a list 400
  // wide that needs 350, a column of 80 may take 400 - 350 + 80 = 130. The result is 0 when the
  // other columns leave nothing.
  return std::max(0, width() - LargeurNecessaire() + GetLargeurColonne(Numero));
}

// ---------------------------------------------------------------------------
// Options

void TXeSkinListe::SetScrollBars(TScrollStyle s) {
  liste_->SetScrollBars(s);
  Disposer();
}

// Set on the viewport, so it applies over the cells; the strip, the scroll bars and the
// information bar keep their own cursor.
void TXeSkinListe::SetCursor(const QCursor& Curseur) { liste_->viewport()->setCursor(Curseur); }

void TXeSkinListe::SetLibelleCreationCourt(const std::string& Texte) {
  liste_->LibelleCreationCourt = Texte;
  liste_->Invalider();
}

void TXeSkinListe::SetLibelleCreationLong(const std::string& Texte) {
  liste_->LibelleCreationLong = Texte;
  liste_->Invalider();
}

// ---------------------------------------------------------------------------
// Sort cursors

void TXeSkinListe::SetNombreTris(int n) {
  // Clamped before the comparison, so asking for 5 when there are already 2 does nothing. The
  // columns and captions of a cursor taken away stay stored and serve again if it comes back; no
  // sort event is raised.
  n = std::clamp(n, 0, 2);
  if (n == nombreTris_) return;
  nombreTris_ = n;
  Disposer();
}

// Accepts either cursor even when it is not displayed, so columns may be set before SetNombreTris.
// The name is not checked against the declared columns.
void TXeSkinListe::SetColonneTri(int Curseur, const std::string& NomColonne) {
  if (Curseur < 1 || Curseur > 2) return;
  // Cut before the comparison: a name longer than the limit would otherwise differ from its stored
  // form at each call and raise the sort event again.
  const std::string nom = NomColonne.substr(0, std::min(NomColonne.size(), LongueurNomColonne));
  std::string& colonne = colonnesTri_[static_cast<std::size_t>(Curseur - 1)];
  if (colonne == nom) return;
  colonne = nom;
  bandeTris_->update();
  // Raised last, so a handler that calls GetColonneTri reads the new column.
  if (SurTrierColonnes) SurTrierColonnes(*this, 1 << Curseur);
}

std::string TXeSkinListe::GetColonneTri(int Curseur) const {
  if (Curseur < 1 || Curseur > 2) return std::string();
  return colonnesTri_[static_cast<std::size_t>(Curseur - 1)];
}

void TXeSkinListe::SetLibelleTri(int Curseur, const std::string& Libelle) {
  if (Curseur < 1 || Curseur > 2) return;
  libellesTri_[static_cast<std::size_t>(Curseur - 1)] = Libelle;
  bandeTris_->update();
}

std::string TXeSkinListe::LibelleTri(int Curseur) const {
  if (Curseur < 1 || Curseur > 2) return std::string();
  const std::string& l = libellesTri_[static_cast<std::size_t>(Curseur - 1)];
  // Without a caption of its own, a cursor shows its number.
  return l.empty() ? std::to_string(Curseur) : l;
}

// Finds the column's span in the inner list, halves it if the other cursor is on the same column,
// then centres a box sized to the caption. The result is in strip coordinates, which match the
// inner list's horizontally.
QRect TXeSkinListe::RectangleCurseurTri(int Curseur) const {
  if (Curseur < 1 || Curseur > nombreTris_) return QRect();
  // The x span of a cursor's column in view (empty when none).
  auto etendue = [this](int curseur, int& gauche, int& droite) {
    const int numero = liste_->NumeroColonne(GetColonneTri(curseur));
    const int position = numero > 0 ? liste_->PositionAffichage(numero) : 0;
    if (position < 1) return false;
    // A cell has a rectangle only when its row is in view: the first title row if there is one,
    // otherwise the top visible row.
    const int ligne = liste_->FixedRows() > 0 ? 0 : liste_->TopRow();
    const QRect r = liste_->CellRect(position - 1, ligne);
    if (r.isEmpty()) return false;
    gauche = r.left();
    // The right edge is exclusive, left plus width, so that subtracting the two gives the width;
    // QRect::right() would be one less.
    droite = r.left() + r.width();
    return true;
  };
  int gauche, droite;
  if (!etendue(Curseur, gauche, droite)) return QRect();
  // Two cursors on one column share it.
  int g2, d2;
  // Gives the other cursor: 2 for 1, and 1 for 2.
  const int autre = 3 - Curseur;
  if (autre <= nombreTris_ && etendue(autre, g2, d2) && g2 == gauche) {
    // For a column from 100 to 180 the middle is 140: cursor 1 keeps 100 to 140 and cursor 2 keeps
    // 140 to 180.
    const int milieu = (gauche + droite) / 2;
    (Curseur == 1 ? droite : gauche) = milieu;
  }
  const QFontMetrics m(bandeTris_->font());
  // The box is never wider than its share. A caption 10 pixels wide gives 22; in the span 100 to
  // 140 it starts at 100 + (40 - 22) / 2 = 109. The 3 pixels taken off the height leave room for
  // the tip.
  const int largeur =
      std::min(droite - gauche, m.horizontalAdvance(VersQString(LibelleTri(Curseur))) + 12);
  const int x = gauche + (droite - gauche - largeur) / 2;
  return QRect(x, 0, largeur, HauteurBandeTris - 3);
}

// The strip lies outside the inner list, so only the x is meaningful. The y is borrowed from the
// middle of a row in view, using the first scrolled column, or column 0 when all columns are
// fixed, to obtain a rectangle.
int TXeSkinListe::ColonneEnX(int X) const {
  const int ligne = liste_->FixedRows() > 0 ? 0 : liste_->TopRow();
  const QRect r =
      liste_->CellRect(liste_->FixedCols() < liste_->ColCount() ? liste_->LeftCol() : 0, ligne);
  int col = -1, row = -1;
  liste_->MouseToCell(X, r.isEmpty() ? 1 : r.center().y(), col, row);
  return col;
}

void TXeSkinListe::DeplacerCurseurTri(int Curseur, int X) {
  const int col = ColonneEnX(X);
  // Dropped beside the columns, the cursor stays where it was. Grid columns count from 0 and
  // display positions from 1, hence the + 1 below.
  if (col < 0) return;
  const std::string nom = liste_->NomColonneAffichee(col + 1);
  if (!nom.empty()) SetColonneTri(Curseur, nom);
}

// ---------------------------------------------------------------------------
// Geometry

int TXeSkinListe::LargeurColonnesEtLignes() const {
  const TListOptions o = liste_->Options();
  const int lv =
      o.Contient(goVertLine) || o.Contient(goFixedVertLine) ? liste_->ListLineWidth() : 0;
  // Summed in 64 bits and capped at half the int range, so that callers may still add the margins
  // without overflow. Columns of 100, 50 and 50 with lines of 1 give 203.
  std::int64_t w = 0;
  for (int c = 0; c < liste_->ColCount(); ++c) w += liste_->GetColWidths(c) + lv;
  return static_cast<int>(std::min<std::int64_t>(w, std::numeric_limits<int>::max() / 2));
}

int TXeSkinListe::LargeurNecessaire() const {
  return LargeurColonnesEtLignes() + LargeurHorsColonnes();
}

int TXeSkinListe::LargeurHorsColonnes() const {
  const TScrollStyle s = liste_->ScrollBars();
  const bool verticale = s == TScrollStyle::ssVertical || s == TScrollStyle::ssBoth;
  // With a vertical scroll area this is 1 + 17 + 2 = 20, without one 1 + 1 + 2 = 4.
  return 1 + (verticale ? LargeurAscenseurVertical() : 1) + 2 * LargeurCadre();
}

int TXeSkinListe::HauteurNecessaire() const {
  const TListOptions o = liste_->Options();
  const int lh =
      o.Contient(goHorzLine) || o.Contient(goFixedHorzLine) ? liste_->ListLineWidth() : 0;
  std::int64_t h = 2 * LargeurCadre();
  if (nombreTris_ > 0) h += HauteurBandeTris;
  if (libelleExtraction_->AUnTexte() || libelleSelection_->AUnTexte()) h += HauteurBarreInfos;
  const TScrollStyle s = liste_->ScrollBars();
  const bool horizontale = s == TScrollStyle::ssHorizontal || s == TScrollStyle::ssBoth;
  // Depends on the present width, so a caller that sizes both ways must set the width before
  // asking for the height.
  if (horizontale && LargeurNecessaire() > width()) h += LargeurAscenseurVertical();
  for (int r = 0; r < liste_->RowCount(); ++r) {
    h += liste_->GetRowHeights(r) + lh;
    // The total is capped below, so there is no use in walking the remaining rows of a very long
    // list once the cap is passed.
    if (h > std::numeric_limits<int>::max() / 2) break;
  }
  return static_cast<int>(std::min<std::int64_t>(h, std::numeric_limits<int>::max() / 2));
}

// Works inwards from the frame. At 200 by 150 with both the strip and the bar, the strip starts at
// y 1, the bar at 150 - 1 - 17 = 132, and the list takes the 118 pixels from y 14. Sizes too small
// for the parts give the list a height of 0, not a negative one.
void TXeSkinListe::Disposer() {
  const int cadre = LargeurCadre();
  const int largeur = std::max(0, width() - 2 * cadre);
  int haut = cadre;
  bandeTris_->setVisible(nombreTris_ > 0);
  if (nombreTris_ > 0) {
    bandeTris_->setGeometry(cadre, haut, largeur, HauteurBandeTris);
    haut += HauteurBandeTris;
  }
  const bool infos = libelleExtraction_->AUnTexte() || libelleSelection_->AUnTexte();
  const int bas = height() - cadre - (infos ? HauteurBarreInfos : 0);
  barreInfos_->setVisible(infos);
  if (infos) {
    barreInfos_->setGeometry(cadre, bas, largeur, HauteurBarreInfos);
    libelleExtraction_->setGeometry(0, 0, largeur / 2, HauteurBarreInfos);
    // The second caption takes the remainder, so an odd width loses no pixel: 197 is split into 98
    // and 99.
    libelleSelection_->setGeometry(largeur / 2, 0, largeur - largeur / 2, HauteurBarreInfos);
  }
  liste_->setGeometry(cadre, haut, largeur, std::max(0, bas - haut));
}

void TXeSkinListe::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  Disposer();
}

void TXeSkinListe::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const TJeuxCouleurs jeu = JeuxCouleursDeListe(this);
  p.fillRect(rect(), VersQColor(CouleurDuJeu(jeu, 0)));
  p.setPen(VersQColor(CouleurDuJeu(jeu, 4)));
  // Reduced by one because a one-pixel pen draws the right and bottom sides one pixel beyond the
  // rectangle's size. The children are set in by the frame's width, so they do not cover this
  // line.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---------------------------------------------------------------------------
// Buttons

TXeFlatBoutonImage* TXeSkinListe::NouveauBouton(QWidget* parent) {
  auto* b = new TXeFlatBoutonImage(parent);
  b->setFixedSize(LargeurAscenseurVertical(), LargeurAscenseurVertical());
  QFont f = b->font();
  f.setPixelSize(10);
  f.setBold(true);
  b->setFont(f);
  return b;
}

// Stacks the buttons from the top: key, expand, levels, then those added by the window. Call it
// after a button's visibility has been set, since hidden key and expand buttons are skipped.
void TXeSkinListe::DisposerBoutons() {
  const int t = LargeurAscenseurVertical();
  std::vector<TXeFlatBoutonImage*> verticaux;
  // isHidden() tells whether the button itself was hidden. isVisible() would also be false while
  // the window is not shown yet, and the button would get no place.
  if (boutonCle_ && !boutonCle_->isHidden()) verticaux.push_back(boutonCle_);
  if (boutonDeploiement_ && !boutonDeploiement_->isHidden())
    verticaux.push_back(boutonDeploiement_);
  for (int n = sansCumul_ ? 0 : 1; n <= nombreNiveaux_; ++n)
    if (niveaux_[static_cast<std::size_t>(n)])
      verticaux.push_back(niveaux_[static_cast<std::size_t>(n)]);
  verticaux.insert(verticaux.end(), ajoutesVerticaux_.begin(), ajoutesVerticaux_.end());
  int y = 0;
  for (TXeFlatBoutonImage* b : verticaux) {
    b->setGeometry(0, y, t, t);
    y += t;
  }
  // The scroll area reserves room from the holder's size, so it must match the buttons: three of
  // them make 51 pixels. An empty holder is hidden.
  boutonsVerticaux_->setFixedSize(t, y);
  boutonsVerticaux_->setVisible(y > 0);
  int x = 0;
  for (TXeFlatBoutonImage* b : ajoutesHorizontaux_) {
    b->setGeometry(x, 0, t, t);
    x += t;
  }
  boutonsHorizontaux_->setFixedSize(x, t);
  boutonsHorizontaux_->setVisible(x > 0);
}

TXeFlatBoutonImage* TXeSkinListe::AjouterBoutonAscenseur(bool Vertical, int Position) {
  std::vector<TXeFlatBoutonImage*>& boutons = Vertical ? ajoutesVerticaux_ : ajoutesHorizontaux_;
  auto* b = NouveauBouton(Vertical ? boutonsVerticaux_ : boutonsHorizontaux_);
  // A negative position counts as 0 and one past the end appends. The buttons from that position
  // on move down by one.
  const auto rang = static_cast<std::ptrdiff_t>(
      std::clamp<std::size_t>(static_cast<std::size_t>(std::max(Position, 0)), 0, boutons.size()));
  boutons.insert(boutons.begin() + rang, b);
  b->show();
  DisposerBoutons();
  return b;
}

TXeFlatBoutonImage* TXeSkinListe::BoutonNiveau(int Niveau) const {
  if (Niveau < 0 || Niveau > 4) return nullptr;
  // Buttons are hidden, not deleted, when the number of levels falls, so a stored pointer does not
  // prove that the level is in use.
  if (Niveau > nombreNiveaux_ || (Niveau == 0 && !sansCumul_)) return nullptr;
  return niveaux_[static_cast<std::size_t>(Niveau)];
}

// Creates the missing buttons and shows or hides the others. Each button is created once, so its
// click is connected once, and k is captured by value to keep its level.
void TXeSkinListe::SetNombreNiveaux(int n) {
  nombreNiveaux_ = std::clamp(n, 0, 4);
  for (int k = 0; k <= 4; ++k) {
    TXeFlatBoutonImage*& b = niveaux_[static_cast<std::size_t>(k)];
    const bool voulu = k >= 1 ? k <= nombreNiveaux_ : sansCumul_;
    if (voulu && !b) {
      b = NouveauBouton(boutonsVerticaux_);
      b->setObjectName(QStringLiteral("BoutonNiveau%1").arg(k));
      b->SetGroupIndex(1);
      b->SetCaption(std::to_string(k));
      b->setToolTip(VersQString(bullesNiveaux_[static_cast<std::size_t>(k)]));
      connect(b, &QAbstractButton::clicked, this, [this, k] { CliqueNiveau(k); });
    }
    if (b) b->setVisible(voulu);
  }
  // Brings the current level back into the new range: with level 4 current, going down to 2 levels
  // makes it 2. This raises no level event.
  SetNiveauCourant(niveauCourant_);
  DisposerBoutons();
}

void TXeSkinListe::SetAvecBoutonSansCumul(bool Valeur) {
  sansCumul_ = Valeur;
  // The button of level 0 is created, shown or hidden by the same loop as the others.
  SetNombreNiveaux(nombreNiveaux_);
}

void TXeSkinListe::SetNiveauCourant(int Niveau) {
  // The lowest level is 0 with the level 0 button or when there are no levels at all, otherwise 1.
  // With 3 levels and no level 0, a request for 0 gives 1 and a request for 7 gives 3.
  const int minimum = sansCumul_ ? 0 : std::min(1, nombreNiveaux_);
  niveauCourant_ = std::clamp(Niveau, minimum, std::max(minimum, nombreNiveaux_));
  if (TXeFlatBoutonImage* b = BoutonNiveau(niveauCourant_)) b->SetEnfonce(true);
}

void TXeSkinListe::CliqueNiveau(int Niveau) {
  // Stored before the event, so the handler reads the new level. The event also runs when the
  // level pressed was already the current one.
  niveauCourant_ = Niveau;
  // Pressing the button already down keeps it down.
  if (TXeFlatBoutonImage* b = BoutonNiveau(Niveau)) b->SetEnfonce(true);
  if (OnBoutonNiveauClick) OnBoutonNiveauClick(*this);
}

void TXeSkinListe::SetBulleBoutonNiveau(int Niveau, const std::string& Bulle) {
  if (Niveau < 0 || Niveau > 4) return;
  // Kept even when the button does not exist yet; SetNombreNiveaux applies it on creation.
  bullesNiveaux_[static_cast<std::size_t>(Niveau)] = Bulle;
  if (TXeFlatBoutonImage* b = niveaux_[static_cast<std::size_t>(Niveau)])
    b->setToolTip(VersQString(Bulle));
}

void TXeSkinListe::SetAvecBoutonCle(bool Valeur) {
  if (Valeur && !boutonCle_) {
    boutonCle_ = NouveauBouton(boutonsVerticaux_);
    boutonCle_->setObjectName(QStringLiteral("BoutonCle"));
    connect(boutonCle_, &QAbstractButton::clicked, this, [this] {
      if (OnBoutonCleClick) OnBoutonCleClick(*this);
    });
    // Called for the picture, which AppliquerCouleurs draws only once the button exists.
    AppliquerCouleurs();
  }
  if (boutonCle_) boutonCle_->setVisible(Valeur);
  DisposerBoutons();
}

void TXeSkinListe::SetBulleBoutonCle(const std::string& Bulle) {
  // Setting the hint also shows the button; this is what guarantees that the pointer below is not
  // null.
  SetAvecBoutonCle(true);
  boutonCle_->setToolTip(VersQString(Bulle));
}

void TXeSkinListe::SetAvecBoutonDeploiement(bool Valeur) {
  if (Valeur && !boutonDeploiement_) {
    boutonDeploiement_ = NouveauBouton(boutonsVerticaux_);
    boutonDeploiement_->setObjectName(QStringLiteral("BoutonDeploiement"));
    boutonDeploiement_->SetGroupIndex(2);  // alone in its group: it stays down or up
    // The state may have been set before the button existed.
    boutonDeploiement_->SetEnfonce(deployee_);
    connect(boutonDeploiement_, &QAbstractButton::clicked, this, [this] {
      // The button's state after the click is taken as the new one. It is copied and the picture
      // redrawn before the event, so the handler reads the right GetEstDeployee.
      SetEstDeployee(boutonDeploiement_->EstEnfonce());
      if (OnBoutonDeploiementClick) OnBoutonDeploiementClick(*this);
    });
    AppliquerCouleurs();
  }
  if (boutonDeploiement_) boutonDeploiement_->setVisible(Valeur);
  DisposerBoutons();
}

void TXeSkinListe::SetEstDeployee(bool Etat) {
  // Kept even without a button, which takes it up when created. Setting it from the program does
  // not run OnBoutonDeploiementClick.
  deployee_ = Etat;
  if (!boutonDeploiement_) return;
  boutonDeploiement_->SetEnfonce(Etat);
  boutonDeploiement_->AffecterGlyphe(
      GlypheBoutonListe(false, Etat, CouleurDuJeu(JeuxCouleursDeListe(this), 6)));
}

void TXeSkinListe::SetBulleBoutonDeploiement(const std::string& Bulle) {
  SetAvecBoutonDeploiement(true);
  boutonDeploiement_->setToolTip(VersQString(Bulle));
}

// ---------------------------------------------------------------------------
// Hints of the cells, and what follows the painting of the inner list

void TXeSkinListe::AfficherBulleCellule(QPoint point, QPoint global) {
  // Both texts are cleared first, so a return before the end leaves no hint reported as shown.
  bulle_.clear();
  bulleAffichee_.clear();
  int col = -1, row = -1;
  liste_->MouseToCell(point.x(), point.y(), col, row);
  // The creation row is the last of the fixed rows, so a test on data rows alone would miss it.
  const bool creation =
      liste_->ZemOptions().Contient(AvecCreation) && row == liste_->FixedRows() - 1;
  if (!ShowHint || !SurAccederHint || col < 0 || (row < liste_->FixedRows() && !creation)) {
    QToolTip::hideText();
    return;
  }
  // With 2 fixed rows, grid row 2 is data row 1 and grid row 1, the creation row, gives 0.
  const int ligne = row - liste_->FixedRows() + 1;
  // The handler receives the declared number, which stays the same when the user moves columns;
  // the grid column only gives a display position.
  const int numero = liste_->NumeroColonneAffichee(col + 1);
  bulle_ = SurAccederHint(*this, numero, ligne);
  // An empty hint is not submitted for permission. After a refusal the text stays in bulle_, while
  // bulleAffichee_ remains empty.
  if (bulle_.empty() || (SurAutoriserHint && !SurAutoriserHint(*this, ligne, NomColonne(numero)))) {
    QToolTip::hideText();
    return;
  }
  bulleAffichee_ = bulle_;
  // Given the cell's rectangle, Qt hides the hint as soon as the mouse leaves the cell.
  QToolTip::showText(global, VersQString(bulle_), liste_->viewport(), liste_->CellRect(col, row));
}

bool TXeSkinListe::eventFilter(QObject* objet, QEvent* e) {
  if (objet == liste_->viewport()) {
    if (e->type() == QEvent::ToolTip) {
      auto* h = static_cast<QHelpEvent*>(e);
      AfficherBulleCellule(h->pos(), h->globalPos());
      // Consumed, so the inner list does not handle the same help event.
      return true;
    }
    if (e->type() == QEvent::Paint) {
      // A change inside the skin data is noticed here, at the next paint, without any
      // notification. Paint events are not consumed: the inner list still has to draw itself.
      if (versionSkin_ != (skin_ ? skin_->Version() : -1)) AppliquerCouleurs();
      // The cursors follow the columns, the automatic captions the rows.
      if (nombreTris_ > 0) bandeTris_->update();
      if (barreInfos_->isVisible()) barreInfos_->update();
    }
  }
  return QFrame::eventFilter(objet, e);
}

// ---------------------------------------------------------------------------
// Class functions

TXeSkinListe* TXeSkinListe::SkinListeDe(const QWidget* ListeInterne) {
  if (!ListeInterne) return nullptr;
  if (auto* l = qobject_cast<const TXeSkinListe*>(ListeInterne))
    return const_cast<TXeSkinListe*>(l);
  // Only the direct parent is looked at, and its inner list must be this very widget: the strip
  // and the information bar have the same parent but give null.
  auto* l = qobject_cast<TXeSkinListe*>(ListeInterne->parentWidget());
  return l && l->liste_ == ListeInterne ? l : nullptr;
}

TXeSkinListe* TXeSkinListe::SkinListeContenant(const QWidget* Controle) {
  // Starts with the control itself and climbs as far as the chain of parents goes, so the nearest
  // enclosing list wins when they are nested.
  for (const QWidget* w = Controle; w; w = w->parentWidget())
    if (auto* l = qobject_cast<const TXeSkinListe*>(w)) return const_cast<TXeSkinListe*>(l);
  return nullptr;
}

TColor TXeSkinListe::CouleurSecondaire(const QWidget* ListeInterne) {
  const TXeSkinListe* l = SkinListeDe(ListeInterne);
  return l ? CouleurSecondaireListe(l) : clWhite;
}

TColor TXeSkinListe::CouleurSecondaireListe(const TXeSkinListe* Liste) {
  if (!Liste || !Liste->skin_) return 0x808080;
  return CouleurDuJeu(Liste->skin_->SkinJeuxCouleurs(), 1);
}

TJeuxCouleurs TXeSkinListe::JeuxCouleursDeListe(const QWidget* ListeInterne) {
  const TXeSkinListe* l = SkinListeDe(ListeInterne);
  if (l && l->skin_) return l->skin_->SkinJeuxCouleurs();
  return XeConstantes::JeuCouleurs(0);
}

TColor TXeSkinListe::CouleurDeNiveau(const QWidget* Liste, int Niveau, int NiveauMax) {
  // Computed in 64 bits, since the difference of two extreme int values would overflow. With a
  // maximum of 3, level 3 is at distance 0 and takes colour 0; level 1 is at distance 2 and takes
  // colour 4. A level above the maximum gives white.
  const std::int64_t distance = std::int64_t(NiveauMax) - Niveau;
  if (distance < 0 || distance >= static_cast<std::int64_t>(CouleursNiveaux.size())) return clWhite;
  return CouleurDuJeu(JeuxCouleursDeListe(Liste),
                      CouleursNiveaux[static_cast<std::size_t>(distance)]);
}

}  // namespace zem
