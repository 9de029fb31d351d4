/*
 * Keeps the pressed state in its own flag and mirrors it into Qt's checked state, so a group can
 * also have no button down. A user's click goes through the same setter as a call from the
 * program. Pictures, loaded or given, meet in one method that masks them.
 */
#include "ui/skin/XeFlatBoutonImage.h"

#include <QBitmap>

#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"

namespace zem {

TXeFlatBoutonImage::TXeFlatBoutonImage(QWidget* parent) : QToolButton(parent) {
  setAutoRaise(true);
  setFocusPolicy(Qt::NoFocus);
  connect(this, &QAbstractButton::clicked, this, &TXeFlatBoutonImage::Clique);
}

void TXeFlatBoutonImage::ChargerGlyphe(const std::string& NomRessource) {
  AffecterGlyphe(QPixmap::fromImage(
      Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, NomRessource)));
}

void TXeFlatBoutonImage::AffecterGlyphe(const QPixmap& Image) {
  QPixmap p = Image;
  // The colour must be set before the glyph: the mask is made here once, and a later change does
  // not touch the icon.
  if (CouleurTransparente != clNone && !p.isNull())
    p.setMask(p.createMaskFromColor(VersQColor(CouleurTransparente)));
  setIcon(QIcon(p));
  if (!p.isNull()) setIconSize(p.size());
}

void TXeFlatBoutonImage::SetCaption(const std::string& caption) { setText(VersQString(caption)); }

void TXeFlatBoutonImage::SetEnfonce(bool enfonce) {
  if (groupIndex_ == 0) enfonce = false;
  enfonce_ = enfonce;
  setCheckable(groupIndex_ != 0);
  setChecked(enfonce);
  // Siblings are called with false, so the recursion ends after one level. With A down, pressing B
  // of the same group releases A.
  if (enfonce && parentWidget())
    for (auto* frere :
         parentWidget()->findChildren<TXeFlatBoutonImage*>(Qt::FindDirectChildrenOnly))
      if (frere != this && frere->groupIndex_ == groupIndex_ && frere->enfonce_)
        frere->SetEnfonce(false);
}

void TXeFlatBoutonImage::Clique() {
  if (groupIndex_ != 0) SetEnfonce(!enfonce_);
}

void TXeFlatBoutonImage::enterEvent(QEnterEvent* e) {
  QToolButton::enterEvent(e);
  if (OnMouseEnter) OnMouseEnter(*this);
}

void TXeFlatBoutonImage::leaveEvent(QEvent* e) {
  QToolButton::leaveEvent(e);
  if (OnMouseLeave) OnMouseLeave(*this);
}

}  // namespace zem
