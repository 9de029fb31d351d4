/*
 * Draws a box whose frame runs through the middle of its legend and stops on either side of it,
 * and a variant whose legend is a check box that enables or disables the controls inside. The
 * shared paintEvent asks FinLegende where the gap ends, so the variant only answers with the edge
 * of its check box. A click on that box goes to Activer, which updates the controls and then calls
 * the handlers.
 */
#include "ui/skin/XeSkinGroupBox.h"

#include <QPainter>

#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinData.h"

namespace zem {

namespace {

constexpr int GaucheLegende = 8;

}  // namespace

TXeSkinGroupBox::TXeSkinGroupBox(QWidget* parent) : QWidget(parent), TXeCustomSkinnable(this) {}

void TXeSkinGroupBox::SetCaption(const std::string& caption) {
  caption_ = caption;
  update();
}

void TXeSkinGroupBox::SetBordure(bool avecBordure) {
  bordure_ = avecBordure;
  update();
}

int TXeSkinGroupBox::HauteurLegende() const { return QFontMetrics(font()).height(); }

int TXeSkinGroupBox::FinLegende() const {
  // The gap then has no width and the frame is drawn unbroken.
  if (caption_.empty()) return GaucheLegende;
  // A 40-pixel text ends the gap at 8 + 2 + 40 + 2 = 52.
  return GaucheLegende + 2 + QFontMetrics(font()).horizontalAdvance(VersQString(caption_)) + 2;
}

void TXeSkinGroupBox::paintEvent(QPaintEvent*) {
  const TXebsSkinData* skin = SkinEffectif();
  QPainter p(this);
  const int milieu = HauteurLegende() / 2;
  if (bordure_) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(VersQColor(skin->CouleurTitre()));
    p.setBrush(Qt::NoBrush);
    p.setClipRegion(QRegion(rect()) -
                    QRegion(GaucheLegende, 0, FinLegende() - GaucheLegende, HauteurLegende()));
    // With a legend 15 pixels high, milieu is 7: the top edge lies at 7.5 and the bottom one at
    // height - 0.5.
    p.drawRoundedRect(QRectF(0.5, milieu + 0.5, width() - 1, height() - milieu - 1), 4, 4);
    // The legend is drawn inside the area just clipped out, so clipping must end first.
    p.setClipping(false);
  }
  if (!caption_.empty()) {
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.setFont(font());
    p.drawText(QRect(GaucheLegende + 2, 0, width(), HauteurLegende()),
               Qt::AlignLeft | Qt::AlignVCenter, VersQString(caption_));
  }
}

TXeSkinCheckBoxGroupBox::TXeSkinCheckBoxGroupBox(QWidget* parent)
    : TXeSkinGroupBox(parent), CaseTitre(new TXeSkinCheckBox(this)) {
  CaseTitre->setObjectName(QStringLiteral("CaseTitre"));
  CaseTitre->move(GaucheLegende, 0);
  CaseTitre->OnClick = [this](TXeCustomCBRB&) { Activer(); };
}

void TXeSkinCheckBoxGroupBox::SetCaption(const std::string& caption) {
  CaseTitre->SetCaption(caption);
  // FinLegende reads this width, so the gap follows the new text at the next paint.
  CaseTitre->resize(CaseTitre->sizeHint());
  update();
}

bool TXeSkinCheckBoxGroupBox::CBChecked() const { return CaseTitre->Checked(); }

void TXeSkinCheckBoxGroupBox::SetCBChecked(bool coche) {
  // The state applies to the box's controls even when it does not change
  // (they may have been added since).
  if (coche == CaseTitre->Checked())
    AppliquerEtat();
  else
    CaseTitre->SetChecked(coche);
}

void TXeSkinCheckBoxGroupBox::AppliquerEtat() {
  // Direct children are enough, as Qt disables what they contain with them. The check box is left
  // out, or unticking it would leave no way to tick it again.
  for (QObject* o : children())
    if (auto* w = qobject_cast<QWidget*>(o); w && w != CaseTitre) w->setEnabled(CBChecked());
}

void TXeSkinCheckBoxGroupBox::Activer() {
  // Done before the handlers, which can therefore still change the state of single controls.
  AppliquerEtat();
  if (OnCBClick) OnCBClick(*this);
  if (SurActivation) SurActivation(*this);
}

int TXeSkinCheckBoxGroupBox::FinLegende() const { return CaseTitre->x() + CaseTitre->width() + 2; }

void TXeSkinCheckBoxGroupBox::resizeEvent(QResizeEvent* e) {
  TXeSkinGroupBox::resizeEvent(e);
  CaseTitre->resize(CaseTitre->sizeHint());
}

}  // namespace zem
