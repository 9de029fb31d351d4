/*
 * Applies a skin's colours and font to the grid, from skin data set explicitly or, failing that,
 * taken from the parent window when the grid is shown. The line colour is worked out again before
 * each painting.
 */
#include "ui/skin/XeCustomGrille.h"

#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinFormArrondie.h"

namespace zem {

TXeCustomGrille::TXeCustomGrille(QWidget* parent) : TCustomGrille(parent) {}

void TXeCustomGrille::SetXeSkinData(const TXebsSkinData* Skin) {
  // Only the pointer is kept, so the skin data must outlive the grid or be replaced first.
  skin_ = Skin;
  AppliquerCouleurs();
}

TColor TXeCustomGrille::CouleurLignesSkin() const {
  if (!skin_ || ForceLinesColor) return LinesColor;
  return CouleurDuJeu(skin_->SkinJeuxCouleurs(), 5);
}

void TXeCustomGrille::AppliquerCouleurs() {
  if (!skin_) return;
  const TJeuxCouleurs& jeu = skin_->SkinJeuxCouleurs();
  CouleurTitres = CouleurDuJeu(jeu, 1);
  CouleurTexteTitres = CouleurDuJeu(jeu, 6);
  QPalette p = palette();
  p.setColor(QPalette::Window, VersQColor(CouleurDuJeu(jeu, 0)));
  setPalette(p);
  setFont(skin_->Police());
  Rafraichir();
}

void TXeCustomGrille::PrePaint() {
  TCustomGrille::PrePaint();
  // When the lines are forced or there is no skin, this writes LinesColor back to itself.
  LinesColor = CouleurLignesSkin();
}

void TXeCustomGrille::showEvent(QShowEvent* e) {
  // Without skin data of its own, it takes its window's.
  if (!skin_)
    if (const TXebsSkinData* skin = TXeCustomFormArrondie::SkinParent(parentWidget()))
      SetXeSkinData(skin);
  TCustomGrille::showEvent(e);
}

}  // namespace zem
