/*
 * Paints a panel in a fixed order: background, outer bevel, inner bevel, then the derived class's
 * Peindre on the same canvas. Changes of colour or enabled state only request a repaint, and
 * paintEvent reads the current fields when it runs.
 */
#include "ui/controls/ZemPanel.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace zem {

TZemCustomPanel::TZemCustomPanel(QWidget* parent) : QWidget(parent) {}

void TZemCustomPanel::SetCouleur(TColor c) {
  couleur_ = c;
  update();
}

int TZemCustomPanel::LargeurBords() const {
  return ((BevelOuter != TPanelBevel::bvNone) + (BevelInner != TPanelBevel::bvNone)) * BevelWidth;
}

void TZemCustomPanel::paintEvent(QPaintEvent* e) {
  zonePeinte_ = e->rect();
  QPainter p(this);
  TCanevasPeintre canevas(&p);
  canevas.CouleurPinceau = !isEnabled() && DisabledColor != clNone ? DisabledColor : couleur_;
  canevas.RemplirRect(rect());
  QRect r = rect();
  // Each ring shrinks r by one pixel, so the inner bevel starts where the outer one ends. With
  // both bevels and a BevelWidth of 2, LargeurBords gives 4.
  for (TPanelBevel b : {BevelOuter, BevelInner}) {
    if (b == TPanelBevel::bvNone) continue;
    const bool releve = b == TPanelBevel::bvRaised;
    for (int i = 0; i < BevelWidth; ++i) {
      canevas.Cadre3D(r, releve ? clBtnHighlight : clBtnShadow,
                      releve ? clBtnShadow : clBtnHighlight);
      r.adjust(1, 1, -1, -1);
    }
  }
  Peindre(canevas);
}

void TZemCustomPanel::resizeEvent(QResizeEvent* e) {
  if (OnPreResize) OnPreResize(*this);
  QWidget::resizeEvent(e);
}

void TZemCustomPanel::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::EnabledChange) {
    ActivationChangee();
    update();
  }
}

}  // namespace zem
