/*
 * Paints panels from the effective skin and derives their inner rectangles from the border
 * thickness. The colour index is kept in the panel, so a change of skin can look the fill up again
 * in the new set. The entry panel draws through its base's Peindre, while the rounded one bypasses
 * it in paintEvent when its radius is positive.
 */
#include "ui/skin/XeSkinPanel.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/controls/Canevas.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinPanelArrondi.h"

namespace zem {

TXeSkinPanel::TXeSkinPanel(QWidget* parent) : TZemCustomPanel(parent), TXeCustomSkinnable(this) {
  BevelOuter = TPanelBevel::bvNone;
  SetCouleur(CouleurDuJeu(SkinEffectif()->SkinJeuxCouleurs(), indiceCouleur_));
}

void TXeSkinPanel::SetBordure(bool avecBordure) {
  bordure_ = avecBordure;
  update();
}

void TXeSkinPanel::SetIndiceCouleur(int indice) {
  indiceCouleur_ = indice;
  SetCouleur(CouleurDuJeu(SkinEffectif()->SkinJeuxCouleurs(), indice));
}

// The cast gives null for a null pointer or another kind of widget, hence 0.
int TXeSkinPanel::EpaisseurBords(const QWidget* panel) {
  const auto* p = qobject_cast<const TXeSkinPanel*>(panel);
  return p ? p->EpaisseurBords() : 0;
}

QRect TXeSkinPanel::RectangleClient() const {
  const int e = EpaisseurBords();
  return rect().adjusted(e, e, -e, -e);
}

void TXeSkinPanel::resizeEvent(QResizeEvent* e) {
  TZemCustomPanel::resizeEvent(e);
  if (OnPostResize) OnPostResize(*this);
}

void TXeSkinPanel::Peindre(TCanevas& canevas) {
  if (!bordure_) return;
  // With an empty brush the rectangle is only an outline and leaves the fill visible; the brush is
  // restored for what derived panels draw next.
  canevas.PinceauVide = true;
  canevas.CouleurCrayon = SkinEffectif()->CouleurTitre();
  const int e = LargeurBords();
  canevas.Rectangle(rect().adjusted(e, e, -e, -e));
  canevas.PinceauVide = false;
}

void TXeSkinPanel::AppliquerSkin(const TXebsSkinData* skin) {
  AppliquerPaletteSkin(this, skin);
  SetCouleur(CouleurDuJeu(skin->SkinJeuxCouleurs(), indiceCouleur_));
}

TXePanelArrondi::TXePanelArrondi(QWidget* parent) : TXeSkinPanel(parent) {}

void TXePanelArrondi::SetXeRayonCourbure(int rayon) {
  rayon_ = rayon;
  // The mask depends on the size as well as the radius, so resizeEvent rebuilds it too.
  setMask(XeSkinPanelArrondi::RegionArrondie(width(), height(), rayon_));
  update();
}

void TXePanelArrondi::resizeEvent(QResizeEvent* e) {
  TXeSkinPanel::resizeEvent(e);
  setMask(XeSkinPanelArrondi::RegionArrondie(width(), height(), rayon_));
}

void TXePanelArrondi::paintEvent(QPaintEvent* e) {
  if (rayon_ <= 0) {
    TXeSkinPanel::paintEvent(e);
    return;
  }
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(VersQColor(Couleur()));
  p.setPen(Bordure() ? QPen(VersQColor(SkinEffectif()->CouleurTitre())) : Qt::NoPen);
  // The half-pixel offset centres the one-pixel pen on pixels: a width of 100 gives an outline
  // from 0.5 to 99.5.
  p.drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), rayon_, rayon_);
}

TXebsSkinPanelEdit::TXebsSkinPanelEdit(QWidget* parent) : TXeSkinPanel(parent) {
  SetBordure(true);
  SetIndiceCouleur(-1);  // white, outside the set
}

void TXebsSkinPanelEdit::SetCaption(const std::string& caption) {
  caption_ = caption;
  update();
}

// With borders of 1 on a 100 by 20 panel, the inside is 98 by 18 at (1, 1); kind 0 gives 96 by 16
// at (3, 3), kind 1 gives 95 by 17 at (3, 2).
QRect TXebsSkinPanelEdit::RectangleSaisie(int Genre) const {
  const QRect c = RectangleClient();
  if (Genre == 1) return c.adjusted(2, 1, -1, 0);
  return c.adjusted(2, 2, 0, 0);
}

void TXebsSkinPanelEdit::Peindre(TCanevas& canevas) {
  TXeSkinPanel::Peindre(canevas);
  canevas.Police = font();
  canevas.CouleurPolice = isEnabled() ? clBlack : clGray;
  canevas.EcrireTexte(RectangleSaisie(0), caption_, DT_LEFT | DT_VCENTER | DT_NOPREFIX);
}

void TXebsSkinPanelEdit::mousePressEvent(QMouseEvent* e) {
  TXeSkinPanel::mousePressEvent(e);
  // Raised on the press, without waiting for the release.
  if (e->button() == Qt::LeftButton && OnClick) OnClick(*this);
}

}  // namespace zem
