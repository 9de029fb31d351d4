#pragma once
// The library's speed button: per-state colours, bevels and a border, free
// placement of glyph and caption, and the behaviour of a dialog button
// (default, cancel, modal result given to its form when clicked).

#include <QAbstractButton>
#include <QPixmap>

#include <cstdint>
#include <string>

#include "ui/controls/VclForme.h"
#include "ui/controls/graphpan.h"

namespace zem {

enum class TZemButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom, blGlyphCenter };
enum class TZemButtonAlign { baLeft, baRight, baTop, baBottom, baCenter };
enum class TZemButtonState { bsUp, bsDisabled, bsDown, bsExclusive };

// Where the glyph and the caption go in a button of W x H.
struct TPlacementBouton {
  QRect Glyphe;   // empty when there is no glyph
  QRect Libelle;  // the caption's bounds
};

struct TParametresPlacement {
  int Largeur = 0, Hauteur = 0;
  QSize Glyphe;  // 0 x 0 without glyph
  // Measures the caption in an area of that width (the wrapped size when
  // WordWrap); null or a 0 x 0 answer without caption.
  std::function<QSize(int largeurZone)> MesurerLibelle;
  TZemButtonLayout Layout = TZemButtonLayout::blGlyphLeft;
  TZemButtonAlign GlyphAlign = TZemButtonAlign::baCenter;
  TZemButtonAlign CaptionAlign = TZemButtonAlign::baCenter;
  int Spacing = 4;
  int CaptionHorizMargin = -1, CaptionVertMargin = -1;
  int GlyphHorizMargin = -1, GlyphVertMargin = -1;
  bool DroiteAGauche = false;
};

TPlacementBouton CalculerPlacement(const TParametresPlacement& p);

class TZemSpeedButton : public QAbstractButton, public IBoutonDialogue {
  Q_OBJECT

 public:
  explicit TZemSpeedButton(QWidget* parent = nullptr);

  // Caption in Windows-1252 ("&" marks the accelerator).
  void SetCaption(const std::string& caption);
  std::string Caption() const;

  void SetGlyph(const QPixmap& glyphe);
  const QPixmap& Glyph() const { return glyph_; }
  void SetNumGlyphs(int n);  // 1..4
  int NumGlyphs() const { return numGlyphs_; }

  TZemButtonLayout Layout = TZemButtonLayout::blGlyphLeft;
  TZemButtonAlign GlyphAlign = TZemButtonAlign::baCenter;
  TZemButtonAlign CaptionAlign = TZemButtonAlign::baCenter;
  Qt::Alignment CaptionAlignment = Qt::AlignLeft;
  int Spacing = 4;
  bool WordWrap = false;
  bool Transparent = true;
  bool Flat = false;
  bool WithFontDisabled = true;
  TColor ColorBtnUp = clBtnFace, ColorBtnDisabled = clBtnFace, ColorBtnDown = clBtnFace,
         ColorBtnExclusive = clBtnFace;
  bool BorderSingle = true;
  int BevelOuterWidth = 1, BevelInnerWidth = 0;
  TColor BevelOuterLightColor = clBtnHighlight, BevelInnerLightColor = clBtnHighlight;
  TColor BevelOuterShadowColor = clBtnShadow, BevelInnerShadowColor = clBtnShadow;

  // Margins below -1 are refused (the value stays).
  void SetCaptionHorizMargin(int v);
  void SetCaptionVertMargin(int v);
  void SetGlyphHorizMargin(int v);
  void SetGlyphVertMargin(int v);
  int CaptionHorizMargin() const { return captionHorizMargin_; }
  int CaptionVertMargin() const { return captionVertMargin_; }
  int GlyphHorizMargin() const { return glyphHorizMargin_; }
  int GlyphVertMargin() const { return glyphVertMargin_; }

  void SetGlyphTransparentColor(TColor c);
  TColor GlyphTransparentColor() const { return glyphTransparentColor_; }

  // Dialog-button behaviour.
  void SetDefault(bool d);
  bool Default() const { return default_; }
  bool Cancel = false;
  int ModalResult = 0;

  // Exclusive groups: one button down per group index (0: none).
  void SetGroupIndex(int g);
  int GroupIndex() const { return groupIndex_; }
  bool AllowAllUp = false;
  void SetDown(bool d);
  bool Down() const { return down_; }

  TZemButtonState Etat() const;
  // Where glyph and caption are painted (for the current size and state).
  TPlacementBouton Placement() const;
  // The rectangle of the focus mark of a default button (empty otherwise).
  QRect RectangleFocus() const;

  // IBoutonDialogue
  bool EstDefaut() const override { return default_; }
  bool EstAnnulation() const override { return Cancel; }
  void Presser() override;

  QSize sizeHint() const override { return QSize(22, 23); }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void nextCheckState() override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;

 private:
  void Clique();
  QPixmap ImageEtat(TZemButtonState etat) const;

  QPixmap glyph_;
  int numGlyphs_ = 1;
  int captionHorizMargin_ = -1, captionVertMargin_ = -1;
  int glyphHorizMargin_ = -1, glyphVertMargin_ = -1;
  TColor glyphTransparentColor_ = clOlive;
  bool default_ = false;
  int groupIndex_ = 0;
  bool down_ = false;
  bool survol_ = false;
};

}  // namespace zem
