/*
 * Draws and runs a title bar with its buttons, and a small bulleted title. The bar keeps no list
 * of visible buttons: each change of a button's visibility is followed by Disposer, which packs
 * the shown ones from the right edge and gives the title what is left. Clicks are passed to
 * handlers the owner assigns, tested at the moment of the click, so they may be set or left empty
 * at any time. Colours and fonts come from the skin through Habiller for the bar, while the small
 * title reads them each time it paints.
 */
#include "ui/skin/XePanelTitre.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeSkinData.h"

namespace zem {

namespace {

constexpr int GaucheTitre = 8;
constexpr int TailleBouton = 18;

// The glyphs of the title buttons, drawn in the title's text colour.
QPixmap Glyphe(char quoi, const QColor& couleur) {
  QPixmap pm(12, 12);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(couleur, 2));
  switch (quoi) {
    case 'x':
      p.drawLine(2, 2, 10, 10);
      p.drawLine(10, 2, 2, 10);
      break;
    case '?': {
      QFont f(QStringLiteral("Arial"));
      f.setPixelSize(12);
      f.setBold(true);
      p.setFont(f);
      p.drawText(QRect(0, 0, 12, 12), Qt::AlignCenter, QStringLiteral("?"));
      break;
    }
    // Any other character draws the ring; Habiller passes 'o' for the configuration button.
    default:
      p.drawEllipse(QRectF(3, 3, 6, 6));
      break;
  }
  return pm;
}

}  // namespace

TXeCustomPanelTitre::TXeCustomPanelTitre(QWidget* parent)
    : QFrame(parent), TXeCustomSkinnable(this) {
  setObjectName(QStringLiteral("PanelTitre"));
  // Without this a child widget does not paint its own Window colour, and the title colour set in
  // Habiller would not show.
  setAutoFillBackground(true);
  setFixedHeight(24);
  LabelTitre = new QLabel(this);
  LabelTitre->setObjectName(QStringLiteral("LabelTitre"));
  LabelTitre->setTextFormat(Qt::PlainText);
  BoutonConfiguration = new TXeFlatBoutonImage(this);
  BoutonConfiguration->setObjectName(QStringLiteral("BoutonConfiguration"));
  BoutonAide = new TXeFlatBoutonImage(this);
  BoutonAide->setObjectName(QStringLiteral("BoutonAide"));
  BoutonAide->SetGroupIndex(1);  // a toggle
  BoutonFermer = new TXeFlatBoutonImage(this);
  BoutonFermer->setObjectName(QStringLiteral("BoutonFermer"));
  for (TXeFlatBoutonImage* b : {BoutonConfiguration, BoutonAide, BoutonFermer})
    b->setFixedSize(TailleBouton, TailleBouton);
  BoutonConfiguration->hide();
  BoutonAide->hide();
  connect(BoutonConfiguration, &QAbstractButton::clicked, this, [this] {
    if (OnConfigurationClick) OnConfigurationClick();
  });
  connect(BoutonAide, &QAbstractButton::clicked, this, [this] {
    if (OnAideClick) OnAideClick();
  });
  connect(BoutonFermer, &QAbstractButton::clicked, this, [this] {
    if (OnFermerClick) OnFermerClick();
  });
  // Comes last because it draws glyphs for the three buttons, styles the label and lays them all
  // out.
  Habiller(SkinEffectif());
}

void TXeCustomPanelTitre::SetCaption(const std::string& caption) {
  LabelTitre->setText(VersQString(caption));
  Disposer();
}

std::string TXeCustomPanelTitre::GetCaption() const { return DepuisQString(LabelTitre->text()); }

// Uses the label's current font, so the result changes with the skin as well as with the caption.
int TXeCustomPanelTitre::LargeurTitre() const {
  return QFontMetrics(LabelTitre->font()).horizontalAdvance(LabelTitre->text()) + GaucheTitre + 4;
}

// Mirrors the arithmetic of Disposer and must change with it. For a text 100 wide and the close
// button alone: 100 + 8 + 4 + 4 + 20 = 136. At that width Disposer puts the button at 114 and
// leaves the label 104, enough for the text.
int TXeCustomPanelTitre::LargeurNecessaire() const {
  int largeur = LargeurTitre() + 4;
  for (const TXeFlatBoutonImage* b :
       {BoutonFermer, BoutonAide, BoutonConfiguration, BoutonCoursSelection, BoutonCoursTous})
    if (b && !b->isHidden()) largeur += TailleBouton + 2;
  return largeur;
}

void TXeCustomPanelTitre::SetTypeTitre(TypeTitre t) {
  type_ = t;
  // The buttons are centred in the height, so they have to be placed again: at 3 from the top when
  // it is 24, at 5 when it is 28.
  setFixedHeight(t == TT_Principal ? 28 : 24);
  Disposer();
}

void TXeCustomPanelTitre::SetAide(bool avecAide) {
  BoutonAide->setVisible(avecAide);
  Disposer();
}

void TXeCustomPanelTitre::SetBoutonConfiguration(bool avecBouton) {
  BoutonConfiguration->setVisible(avecBouton);
  Disposer();
}

void TXeCustomPanelTitre::SetBoutonConfigurationEnabled(bool actif) {
  BoutonConfiguration->setEnabled(actif);
}

bool TXeCustomPanelTitre::BoutonConfigurationEnabled() const {
  return BoutonConfiguration->isEnabled();
}

void TXeCustomPanelTitre::SetBoutonFermer(bool avecBouton) {
  BoutonFermer->setVisible(avecBouton);
  Disposer();
}

void TXeCustomPanelTitre::SetBulleConfiguration(const std::string& bulle) {
  BoutonConfiguration->setToolTip(VersQString(bulle));
}

// Makes or removes both buttons together, since BasculeCours looks at one pointer to answer for
// the pair. Asking for the present state returns early, so the buttons are not made twice.
void TXeCustomPanelTitre::SetBasculeCours(bool avecBascule) {
  if (avecBascule == BasculeCours()) return;
  if (!avecBascule) {
    delete BoutonCoursSelection;
    delete BoutonCoursTous;
    // The pointers must be cleared: the layout and BasculeCours read null as "no toggle".
    BoutonCoursSelection = BoutonCoursTous = nullptr;
  } else {
    const auto creer = [this](const char* nom) {
      auto* b = new TXeFlatBoutonImage(this);
      b->setObjectName(QLatin1String(nom));
      b->setFixedSize(TailleBouton, TailleBouton);
      // The hint may have been set before the toggle existed; DefinirBulleBascule keeps it for
      // this moment.
      b->setToolTip(VersQString(bulleBascule_));
      connect(b, &QAbstractButton::clicked, this, [this] {
        if (OnBasculeCoursClick) OnBasculeCoursClick();
      });
      return b;
    };
    BoutonCoursSelection = creer("BoutonCoursSelection");
    BoutonCoursSelection->ChargerGlyphe("AfficherCoursSelection");
    BoutonCoursTous = creer("BoutonCoursTous");
    BoutonCoursTous->ChargerGlyphe("AfficherCoursTous");
  }
  // Shows the button that matches the remembered state and hides the other, then lays the bar out.
  // After a removal the layout alone is done, which gives the freed room back to the title.
  SetAfficherCoursSelection(coursSelection_);
}

// The state is stored even without a toggle, so an owner may set it first and create the buttons
// afterwards. A click does not change it: the handler has to call this.
void TXeCustomPanelTitre::SetAfficherCoursSelection(bool selection) {
  coursSelection_ = selection;
  if (BasculeCours()) {
    BoutonCoursSelection->setVisible(selection);
    BoutonCoursTous->setVisible(!selection);
  }
  Disposer();
}

void TXeCustomPanelTitre::DefinirBulleBascule(const std::string& bulle) {
  bulleBascule_ = bulle;
  if (BasculeCours())
    for (TXeFlatBoutonImage* b : {BoutonCoursSelection, BoutonCoursTous})
      b->setToolTip(VersQString(bulle));
}

void TXeCustomPanelTitre::AppliquerSkin(const TXebsSkinData* skin) { Habiller(skin); }

// Applies the skin's title colours and font. The glyphs are pictures with the colour painted in,
// so they are drawn anew for each skin; the palette would not recolour them. The toggle's buttons
// keep the glyphs they loaded by name.
void TXeCustomPanelTitre::Habiller(const TXebsSkinData* skin) {
  QPalette p = palette();
  p.setColor(QPalette::Window, VersQColor(skin->CouleurTitre()));
  p.setColor(QPalette::WindowText, VersQColor(skin->CouleurTexteTitre()));
  setPalette(p);
  LabelTitre->setFont(skin->PoliceTitre());
  LabelTitre->setPalette(p);
  const QColor texte = VersQColor(skin->CouleurTexteTitre());
  BoutonFermer->AffecterGlyphe(Glyphe('x', texte));
  BoutonAide->AffecterGlyphe(Glyphe('?', texte));
  BoutonConfiguration->AffecterGlyphe(Glyphe('o', texte));
  Disposer();
}

// Works from right to left in the order of the list, so the close button is outermost. In a bar
// 200 wide with two buttons shown, they go to 178 and 158, and the label gets 156 - 8 = 148.
void TXeCustomPanelTitre::Disposer() {
  int droite = width() - 4;
  for (TXeFlatBoutonImage* b :
       {BoutonFermer, BoutonAide, BoutonConfiguration, BoutonCoursSelection, BoutonCoursTous}) {
    // isHidden tells whether the button itself is hidden. isVisible would be false for all of them
    // until the window is on screen, and a layout done before that would leave them out.
    if (!b || b->isHidden()) continue;
    droite -= TailleBouton;
    b->move(droite, (height() - TailleBouton) / 2);
    droite -= 2;
  }
  // When the buttons take the whole bar, the width stops at 0 instead of going negative.
  LabelTitre->setGeometry(GaucheTitre, 0, std::max(0, droite - GaucheTitre), height());
}

void TXeCustomPanelTitre::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  Disposer();
}

void TXeCustomPanelTitre::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    enPrise_ = true;
    // Keeps the distance from the window's corner to the pointer. With the window at (100, 50) and
    // a press at (130, 60) it is (30, 10); a pointer moved to (200, 90) then puts the window at
    // (170, 80). The frame's corner is used because move() places a window by its frame.
    prise_ = e->globalPosition().toPoint() - window()->frameGeometry().topLeft();
  }
  QFrame::mousePressEvent(e);
}

void TXeCustomPanelTitre::mouseMoveEvent(QMouseEvent* e) {
  // The test of the held button ends the drag on release, as enPrise_ stays true after the first
  // press.
  if (enPrise_ && (e->buttons() & Qt::LeftButton) && window()->isWindow())
    window()->move(e->globalPosition().toPoint() - prise_);
  QFrame::mouseMoveEvent(e);
}

TXeSkinPuceTitre::TXeSkinPuceTitre(QWidget* parent) : QWidget(parent), TXeCustomSkinnable(this) {
  setFixedHeight(18);
}

void TXeSkinPuceTitre::SetCaption(const std::string& caption) {
  caption_ = caption;
  update();
}

int TXeSkinPuceTitre::LargeurNecessaire() const {
  // The 14 pixels are the room of the bullet and must match the left edge of the text in
  // paintEvent.
  return 14 + QFontMetrics(SkinEffectif()->Police(true)).horizontalAdvance(VersQString(caption_));
}

// Nothing to store: the painting and the width ask SkinEffectif() for the current skin each time.
void TXeSkinPuceTitre::AppliquerSkin(const TXebsSkinData*) {}

void TXeSkinPuceTitre::paintEvent(QPaintEvent*) {
  const TXebsSkinData* skin = SkinEffectif();
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(VersQColor(skin->CouleurTitre()));
  // The bullet spans 2 to 10 across and is centred in the height: from 5 to 13 when the height is
  // 18. The text starts at 14, four pixels after it.
  p.drawEllipse(QRectF(2, height() / 2.0 - 4, 8, 8));
  p.setFont(skin->Police(true));
  p.setPen(VersQColor(skin->CouleurBordure()));
  p.drawText(QRect(14, 0, width() - 14, height()), Qt::AlignLeft | Qt::AlignVCenter,
             VersQString(caption_));
}

}  // namespace zem
