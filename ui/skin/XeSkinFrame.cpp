/*
 * A frame that runs optional handlers at creation and destruction, and colours both itself and its
 * content from the skin.
 */
#include "ui/skin/XeSkinFrame.h"

#include "ui/skin/XeSkinData.h"

namespace zem {

TXeSkinFrame::TXeSkinFrame(QWidget* parent) : TXeCustomFrame(parent), TXeCustomSkinnable(this) {}

TXeSkinFrame::~TXeSkinFrame() {
  // The parts of derived classes are already destroyed when the handler runs.
  if (OnDestroy) OnDestroy(*this);
}

void TXeSkinFrame::ApresCreation() {
  if (OnCreate) OnCreate(*this);
}

void TXeSkinFrame::AppliquerSkin(const TXebsSkinData* skin) {
  AppliquerPaletteSkin(this, skin);
  AppliquerPaletteSkin(Contenu(), skin);
}

}  // namespace zem
