/*
 * Draws a push button with a glyph and a caption, and computes where both go. CalculerPlacement is
 * pure geometry on a set of parameters; Placement fills these from the button, supplies a function
 * that measures the caption, and shifts the result when the button is down. paintEvent then draws
 * from that result and from Etat, which reduces the enabled, pressed and group flags to one of
 * four states. A click passes through Clique, which updates the group before giving the modal
 * result to the form.
 */
#include "ui/controls/VCLBtns.h"
#include "ui/controls/ChaineQt.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace zem {

namespace {

// Points at the rectangle being placed, so moving an element changes the result directly; the
// margins are those of that same element.
struct TElement {
  QRect* r;
  int margeH, margeV;
};

// Moves the elements so that the one selected by `choisir` keeps to a side.
void Deplacer(std::vector<TElement>& elements, int dx, int dy) {
  for (auto& e : elements) e.r->translate(dx, dy);
}

}  // namespace

// Has two modes. With different alignments, glyph and caption are placed separately; with the same
// one, they form a group that is centred and then pushed to its side. An absent element is
// returned as an empty rectangle.
TPlacementBouton CalculerPlacement(const TParametresPlacement& p) {
  TPlacementBouton res;
  const int W = p.Largeur, H = p.Hauteur;
  const bool avecGlyphe = !p.Glyphe.isEmpty();
  const int GW = avecGlyphe ? p.Glyphe.width() : 0, GH = avecGlyphe ? p.Glyphe.height() : 0;
  const bool memeAlignement = p.GlyphAlign == p.CaptionAlign;

  // 1. The area in which the caption is measured.
  int zG = p.CaptionHorizMargin, zD = W - p.CaptionHorizMargin;
  int zH = p.CaptionVertMargin, zB = H - p.CaptionVertMargin;
  // Keeps the glyph's strip out of the caption's width. With W = 100, margins of 4, a spacing of 4
  // and a glyph 16 wide on the left, zG is 28 and zD is 96, which leaves 68 pixels. A centred
  // glyph reserves nothing and may lie under the caption.
  if (!memeAlignement && avecGlyphe) {
    switch (p.GlyphAlign) {
      case TZemButtonAlign::baLeft:
        zG += p.GlyphHorizMargin + p.Spacing + GW;
        break;
      case TZemButtonAlign::baRight:
        zD -= p.GlyphHorizMargin + p.Spacing + GW;
        break;
      case TZemButtonAlign::baTop:
        zH += p.GlyphVertMargin + p.Spacing + GH;
        break;
      case TZemButtonAlign::baBottom:
        zB -= p.GlyphVertMargin + p.Spacing + GH;
        break;
      case TZemButtonAlign::baCenter:
        break;
    }
  }
  // The width is bounded at 0 because margins and glyph can exceed a narrow button. Without a
  // measuring function the caption counts as absent.
  const QSize libelle = p.MesurerLibelle ? p.MesurerLibelle(std::max(0, zD - zG)) : QSize();
  const bool avecLibelle = !libelle.isEmpty();
  const int TW = avecLibelle ? libelle.width() : 0, TH = avecLibelle ? libelle.height() : 0;

  QRect g(0, 0, GW, GH), t(0, 0, TW, TH);

  if (!memeAlignement) {
    // 3. Each by itself: centred, then against its own side.
    g.moveTo((W - GW + 1) / 2, (H - GH + 1) / 2);
    // Adding 1 before halving puts the odd pixel on the left or top: a width of 17 in 22 starts at
    // 3 and leaves 2 on the right.
    t.moveTo((W - TW + 1) / 2, (H - TH + 1) / 2);
    auto cote = [&](QRect& r, TZemButtonAlign a, int mh, int mv) {
      switch (a) {
        case TZemButtonAlign::baLeft:
          r.moveLeft(mh);
          break;
        case TZemButtonAlign::baRight:
          // Computed from the width because QRect::right() is one less than left plus width. With
          // W = 100, a margin of 4 and a width of 16, the element starts at 80 and ends at the
          // edge 96.
          r.moveLeft(W - mh - r.width());
          break;
        case TZemButtonAlign::baTop:
          r.moveTop(mv);
          break;
        case TZemButtonAlign::baBottom:
          r.moveTop(H - mv - r.height());
          break;
        case TZemButtonAlign::baCenter:
          break;
      }
    };
    cote(g, p.GlyphAlign, p.GlyphHorizMargin, p.GlyphVertMargin);
    cote(t, p.CaptionAlign, p.CaptionHorizMargin, p.CaptionVertMargin);
    // The caption keeps its vertical place but is stretched over the whole measured zone, so
    // CaptionAlignment decides where the text stands in it when it is painted.
    if (avecLibelle) t = QRect(zG, t.top(), zD - zG, TH);
    res.Glyphe = avecGlyphe ? g : QRect();
    res.Libelle = avecLibelle ? t : QRect();
    return res;
  }

  // 2. One group along the layout.
  const int sp = (avecGlyphe && avecLibelle) ? p.Spacing : 0;
  TZemButtonLayout layout = p.Layout;
  // Right-to-left reading swaps the order inside the group; the side to which the group is pushed
  // stays the same.
  if (p.DroiteAGauche) {
    if (layout == TZemButtonLayout::blGlyphLeft)
      layout = TZemButtonLayout::blGlyphRight;
    else if (layout == TZemButtonLayout::blGlyphRight)
      layout = TZemButtonLayout::blGlyphLeft;
  }
  switch (layout) {
    case TZemButtonLayout::blGlyphLeft:
    case TZemButtonLayout::blGlyphRight: {
      // With W = 100, a glyph of 16, a spacing of 4 and a caption of 40, the group starts at 20:
      // glyph at 20 and caption at 40, or caption at 20 and glyph at 64 when the glyph is on the
      // right.
      const int debut = (W - (GW + sp + TW) + 1) / 2;
      const bool glypheDAbord = layout == TZemButtonLayout::blGlyphLeft;
      g.moveTo(glypheDAbord ? debut : debut + TW + sp, (H - GH + 1) / 2);
      t.moveTo(glypheDAbord ? debut + GW + sp : debut, (H - TH + 1) / 2);
      break;
    }
    case TZemButtonLayout::blGlyphTop:
    case TZemButtonLayout::blGlyphBottom: {
      const int debut = (H - (GH + sp + TH) + 1) / 2;
      const bool glypheDAbord = layout == TZemButtonLayout::blGlyphTop;
      g.moveTo((W - GW + 1) / 2, glypheDAbord ? debut : debut + TH + sp);
      t.moveTo((W - TW + 1) / 2, glypheDAbord ? debut + GH + sp : debut);
      break;
    }
    // Both are centred on the same point, so the caption is painted over the glyph.
    case TZemButtonLayout::blGlyphCenter:
      g.moveTo((W - GW + 1) / 2, (H - GH + 1) / 2);
      t.moveTo((W - TW + 1) / 2, (H - TH + 1) / 2);
      break;
  }

  std::vector<TElement> elements;
  if (avecGlyphe) elements.push_back({&g, p.GlyphHorizMargin, p.GlyphVertMargin});
  if (avecLibelle) elements.push_back({&t, p.CaptionHorizMargin, p.CaptionVertMargin});
  if (!elements.empty()) {
    // The element at the start (or end) of an axis, with the larger margin
    // when both meet there.
    auto extreme = [&](bool horizontal, bool debut, int& position, int& marge) {
      bool premier = true;
      for (const TElement& e : elements) {
        const int pos = horizontal ? (debut ? e.r->left() : e.r->left() + e.r->width())
                                   : (debut ? e.r->top() : e.r->top() + e.r->height());
        const int m = horizontal ? e.margeH : e.margeV;
        const bool mieux = premier || (debut ? pos < position : pos > position);
        if (mieux) {
          position = pos;
          marge = m;
        } else if (pos == position) {
          marge = std::max(marge, m);
        }
        premier = false;
      }
    };
    // The element that is longer across the axis (the caption when equal).
    auto plusGrand = [&](bool hauteur) -> const TElement& {
      // The caption is pushed last, so back() is the caption when there is one, and the strict
      // comparison keeps it on a tie.
      const TElement* choisi = &elements.back();
      for (const TElement& e : elements) {
        const int a = hauteur ? e.r->height() : e.r->width();
        const int b = hauteur ? choisi->r->height() : choisi->r->width();
        if (a > b) choisi = &e;
      }
      return *choisi;
    };
    int pos = 0, marge = 0;
    switch (p.CaptionAlign) {
      case TZemButtonAlign::baLeft: {
        extreme(true, true, pos, marge);
        Deplacer(elements, marge - pos, 0);
        const TElement& e = plusGrand(true);
        int dy = 0;
        const int fin = e.r->top() + e.r->height();
        if (fin > H - e.margeV) dy = (H - e.margeV) - fin;
        // Tested after the bottom edge so that the top wins when the element is too tall. With H =
        // 20, a height of 24, a top of -1 and a margin of 2, the bottom test gives dy = -5, then
        // this one gives 3, and the top ends at 2.
        if (e.r->top() + dy < e.margeV) dy = e.margeV - e.r->top();
        Deplacer(elements, 0, dy);
        break;
      }
      case TZemButtonAlign::baRight:
        extreme(true, false, pos, marge);
        Deplacer(elements, (W - marge) - pos, 0);
        break;
      case TZemButtonAlign::baTop: {
        extreme(false, true, pos, marge);
        Deplacer(elements, 0, marge - pos);
        const TElement& e = plusGrand(false);
        int dx = 0;
        const int fin = e.r->left() + e.r->width();
        if (fin > W - e.margeH) dx = (W - e.margeH) - fin;
        // As for the vertical case above, the left edge wins over the right one when the element
        // is too wide.
        if (e.r->left() + dx < e.margeH) dx = e.margeH - e.r->left();
        Deplacer(elements, dx, 0);
        break;
      }
      case TZemButtonAlign::baBottom:
        extreme(false, false, pos, marge);
        Deplacer(elements, 0, (H - marge) - pos);
        break;
      case TZemButtonAlign::baCenter:
        break;
    }
  }
  res.Glyphe = avecGlyphe ? g : QRect();
  res.Libelle = avecLibelle ? t : QRect();
  return res;
}

TZemSpeedButton::TZemSpeedButton(QWidget* parent) : QAbstractButton(parent) {
  // A click leaves the keyboard focus where it was.
  setFocusPolicy(Qt::NoFocus);
  resize(22, 23);
  // Connected in the constructor, so Clique runs before handlers connected later, which therefore
  // see the new group state.
  connect(this, &QAbstractButton::clicked, this, &TZemSpeedButton::Clique);
}

void TZemSpeedButton::SetCaption(const std::string& caption) { setText(VersQString(caption)); }

std::string TZemSpeedButton::Caption() const { return DepuisQString(text()); }

// Deduces the number of images by taking them as squares side by side: 64 by 16 gives 4. A strip
// of 40 by 16 does not divide evenly and 80 by 16 would give 5, so both count as one image.
// SetNumGlyphs has to be called after this method, which overwrites the count.
void TZemSpeedButton::SetGlyph(const QPixmap& glyphe) {
  glyph_ = glyphe;
  numGlyphs_ = 1;
  if (!glyphe.isNull() && glyphe.height() > 0 && glyphe.width() % glyphe.height() == 0) {
    const int n = glyphe.width() / glyphe.height();
    if (n >= 1 && n <= 4) numGlyphs_ = n;
  }
  update();
}

void TZemSpeedButton::SetNumGlyphs(int n) {
  // At least 1, because Placement and ImageEtat divide the glyph's width by it.
  numGlyphs_ = std::clamp(n, 1, 4);
  update();
}

void TZemSpeedButton::SetCaptionHorizMargin(int v) {
  // A value below -1 is ignored and the former margin stays; the three other margins follow the
  // same rule.
  if (v >= -1) captionHorizMargin_ = v;
  update();
}
void TZemSpeedButton::SetCaptionVertMargin(int v) {
  if (v >= -1) captionVertMargin_ = v;
  update();
}
void TZemSpeedButton::SetGlyphHorizMargin(int v) {
  if (v >= -1) glyphHorizMargin_ = v;
  update();
}
void TZemSpeedButton::SetGlyphVertMargin(int v) {
  if (v >= -1) glyphVertMargin_ = v;
  update();
}

void TZemSpeedButton::SetGlyphTransparentColor(TColor c) {
  glyphTransparentColor_ = c;
  update();
}

void TZemSpeedButton::SetDefault(bool d) {
  default_ = d;
  update();
}

void TZemSpeedButton::SetGroupIndex(int g) {
  groupIndex_ = g;
  // Outside a group a button can't stay down, so it is released at once.
  if (g == 0) down_ = false;
  update();
}

// Keeps at most one button down in the group when it presses this one: siblings with the same
// parent and the same group index are released. Releasing a button leaves its siblings alone, and
// AllowAllUp is not consulted here but in Clique.
void TZemSpeedButton::SetDown(bool d) {
  if (groupIndex_ == 0) d = false;
  if (d == down_) return;
  down_ = d;
  if (d && parentWidget()) {
    for (auto* frere : parentWidget()->findChildren<TZemSpeedButton*>(Qt::FindDirectChildrenOnly))
      if (frere != this && frere->groupIndex_ == groupIndex_) {
        frere->down_ = false;
        frere->update();
      }
  }
  update();
}

// The order sets the priority: a disabled button shows as disabled even if it is the one down in
// its group, and isDown(), true while it is being pressed, hides the lasting down_.
TZemButtonState TZemSpeedButton::Etat() const {
  if (!isEnabled()) return TZemButtonState::bsDisabled;
  if (isDown()) return TZemButtonState::bsDown;
  if (down_) return TZemButtonState::bsExclusive;
  return TZemButtonState::bsUp;
}

// Qt's own checked state is not used; down_ holds the lasting state and Clique changes it.
void TZemSpeedButton::nextCheckState() {}

void TZemSpeedButton::Clique() {
  // A button already down goes up if AllowAllUp is set; otherwise SetDown(true) finds nothing to
  // change and the group keeps its choice.
  if (groupIndex_ != 0) SetDown(down_ ? !AllowAllUp : true);
  if (TForme* f = TForme::FormeDe(this)) f->SetModalResult(ModalResult);
}

// Follows the same path as a mouse click, through the clicked signal and Clique.
void TZemSpeedButton::Presser() {
  if (isEnabled()) click();
}

void TZemSpeedButton::enterEvent(QEnterEvent* e) {
  survol_ = true;
  update();
  QAbstractButton::enterEvent(e);
}

void TZemSpeedButton::leaveEvent(QEvent* e) {
  survol_ = false;
  update();
  QAbstractButton::leaveEvent(e);
}

TPlacementBouton TZemSpeedButton::Placement() const {
  TParametresPlacement p;
  p.Largeur = width();
  p.Hauteur = height();
  // The glyph holds its images side by side, so one image is a fraction of the width: 64 with 4
  // images gives 16.
  if (!glyph_.isNull()) p.Glyphe = QSize(glyph_.width() / numGlyphs_, glyph_.height());
  const QString t = text();
  const QFont police = font();
  const bool retour = WordWrap;
  if (!t.isEmpty())
    p.MesurerLibelle = [t, police, retour](int largeur) {
      const QFontMetrics m(police);
      if (!retour) {
        QString visible = t;
        // The mnemonic mark is not drawn as a character, so it must not widen the caption.
        visible.remove(QLatin1Char('&'));
        return QSize(m.horizontalAdvance(visible), m.height());
      }
      return m
          .boundingRect(QRect(0, 0, std::max(1, largeur), 100000),
                        Qt::TextWordWrap | Qt::TextShowMnemonic, t)
          .size();
    };
  p.Layout = Layout;
  p.GlyphAlign = GlyphAlign;
  p.CaptionAlign = CaptionAlign;
  p.Spacing = Spacing;
  p.CaptionHorizMargin = captionHorizMargin_;
  p.CaptionVertMargin = captionVertMargin_;
  p.GlyphHorizMargin = glyphHorizMargin_;
  p.GlyphVertMargin = glyphVertMargin_;
  p.DroiteAGauche = layoutDirection() == Qt::RightToLeft;
  TPlacementBouton r = CalculerPlacement(p);
  const TZemButtonState e = Etat();
  if (e == TZemButtonState::bsDown || e == TZemButtonState::bsExclusive) {
    // The content moves with the sunken bevel: widths of 1 and 1 shift it by 2 pixels right and
    // down. An empty rectangle stays empty when moved.
    const int d = BevelInnerWidth + BevelOuterWidth;
    r.Glyphe.translate(d, d);
    r.Libelle.translate(d, d);
  }
  return r;
}

// Surrounds the caption, or the glyph when there is no text, one pixel outside it; empty unless
// the button is the default one.
QRect TZemSpeedButton::RectangleFocus() const {
  if (!default_) return QRect();
  const TPlacementBouton p = Placement();
  const QRect base = text().isEmpty() ? p.Glyphe : p.Libelle;
  return base.adjusted(-1, -1, 1, 1);
}

QPixmap TZemSpeedButton::ImageEtat(TZemButtonState etat) const {
  if (glyph_.isNull()) return QPixmap();
  const int gw = glyph_.width() / numGlyphs_;
  int index = 0;
  switch (etat) {
    case TZemButtonState::bsUp:
      index = 0;
      break;
    case TZemButtonState::bsDisabled:
      index = 1;
      break;
    case TZemButtonState::bsDown:
      index = 2;
      break;
    case TZemButtonState::bsExclusive:
      index = 3;
      break;
  }
  // A strip without an image for this state falls back on the first one: with 2 images, the
  // pressed state asks for index 2 and gets 0.
  if (index >= numGlyphs_) index = 0;
  QPixmap image = glyph_.copy(index * gw, 0, gw, glyph_.height());
  // Pixels of the chosen colour become transparent, and this mask also gives the shape used for
  // the disabled look.
  image.setMask(image.createMaskFromColor(VersQColor(glyphTransparentColor_)));
  if (etat == TZemButtonState::bsDisabled && numGlyphs_ == 1) {
    // The shape of the glyph, embossed.
    const QBitmap forme = image.mask();
    QPixmap grave(image.size());
    grave.fill(Qt::transparent);
    QPainter p(&grave);
    QPixmap clair(image.size()), sombre(image.size());
    clair.fill(VersQColor(clBtnHighlight));
    sombre.fill(VersQColor(clBtnShadow));
    clair.setMask(forme);
    sombre.setMask(forme);
    // The light copy is drawn first, one pixel lower and to the right, so that it shows as an edge
    // beside the dark one.
    p.drawPixmap(1, 1, clair);
    p.drawPixmap(0, 0, sombre);
    // The painter has to let go of the pixmap before it is returned.
    p.end();
    return grave;
  }
  return image;
}

void TZemSpeedButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const TZemButtonState etat = Etat();
  const bool enfonce = etat == TZemButtonState::bsDown || etat == TZemButtonState::bsExclusive;
  QRect client = rect();
  if (!Transparent) {
    TColor fond = ColorBtnUp;
    if (etat == TZemButtonState::bsDisabled) fond = ColorBtnDisabled;
    if (etat == TZemButtonState::bsDown) fond = ColorBtnDown;
    if (etat == TZemButtonState::bsExclusive) fond = ColorBtnExclusive;
    // A flat button leaves its outer pixel unfilled, where a frame may appear under the mouse.
    p.fillRect(Flat ? client.adjusted(1, 1, -1, -1) : client, VersQColor(fond));
  }
  const TPlacementBouton place = Placement();
  if (!place.Glyphe.isEmpty()) p.drawPixmap(place.Glyphe.topLeft(), ImageEtat(etat));
  if (!place.Libelle.isEmpty()) {
    int drapeaux = static_cast<int>(CaptionAlignment) | Qt::AlignTop | Qt::TextShowMnemonic;
    if (WordWrap) drapeaux |= Qt::TextWordWrap;
    p.setFont(font());
    if (etat == TZemButtonState::bsDisabled && WithFontDisabled) {
      p.setPen(VersQColor(clBtnHighlight));
      // The light text goes first, offset by one pixel, and the dark text drawn below covers it
      // except for the edge.
      p.drawText(place.Libelle.translated(1, 1), drapeaux, text());
      p.setPen(VersQColor(clBtnShadow));
    } else {
      p.setPen(palette().color(QPalette::ButtonText));
    }
    p.drawText(place.Libelle, drapeaux, text());
  }
  if (default_) {
    // Takes back the extra pixel of RectangleFocus; the further -1 below is needed because
    // drawRect with a thin pen covers one pixel more than the width and height given.
    const QRect f = RectangleFocus().adjusted(1, 1, -1, -1);
    QPen stylo(Qt::DotLine);
    stylo.setColor(Qt::black);
    p.setPen(stylo);
    p.setBrush(Qt::NoBrush);
    p.drawRect(f.adjusted(0, 0, -1, -1));
  }
  // A flat button shows its frame when it is down or when the mouse is over it while enabled.
  const bool cadres = !Flat || enfonce || (survol_ && isEnabled());
  if (!cadres) return;
  // Shrinks r by one pixel per line drawn, so the next call starts inside the previous frame. When
  // the button is down the two colours are swapped, which makes it look sunken. The bottom and
  // right lines come last and take the corners they share with the others.
  auto biseau = [&](QRect& r, int largeur, TColor clair, TColor sombre) {
    QColor hautGauche = VersQColor(enfonce ? sombre : clair);
    QColor basDroite = VersQColor(enfonce ? clair : sombre);
    for (int i = 0; i < largeur; ++i) {
      p.setPen(hautGauche);
      p.drawLine(r.left(), r.top(), r.right(), r.top());
      p.drawLine(r.left(), r.top(), r.left(), r.bottom());
      p.setPen(basDroite);
      p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
      p.drawLine(r.right(), r.top(), r.right(), r.bottom());
      r.adjust(1, 1, -1, -1);
    }
  };
  QRect r = client;
  // The order goes from outside to inside: with the border and two bevels of width 1, the inner
  // bevel is drawn 2 pixels from the edge.
  if (BorderSingle) biseau(r, 1, clWhite, clBlack);
  if (BevelOuterWidth > 0) biseau(r, BevelOuterWidth, BevelOuterLightColor, BevelOuterShadowColor);
  if (BevelInnerWidth > 0) biseau(r, BevelInnerWidth, BevelInnerLightColor, BevelInnerShadowColor);
}

}  // namespace zem
