/*
 * Replaces the style's drawing of a scroll bar with flat shapes in the skin's colours, while the
 * geometry still comes from the style, so the shapes match the areas that react to the mouse. The
 * scroll box is a frameless scroll area fitted with two such bars.
 */
#include "ui/skin/XebsSkinScrollBar.h"

#include <QPainter>
#include <QStyleOptionSlider>

#include "ui/skin/XeSkinData.h"

namespace zem {

TXebsSkinScrollBar::TXebsSkinScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent), TXeCustomSkinnable(this) {
  connect(this, &QScrollBar::valueChanged, this, [this] {
    if (OnChange) OnChange(*this);
  });
}

void TXebsSkinScrollBar::SetParams(int position, int min, int max) {
  // The range comes first because setValue clamps to the current range: on a bar of 0 to 10, a
  // position of 50 set before a new maximum of 100 would stop at 10. A maximum below the minimum
  // is raised to it.
  setRange(min, std::max(min, max));
  setValue(position);
}

void TXebsSkinScrollBar::paintEvent(QPaintEvent*) {
  // A track in the skin's light colour, the arrows' places in its button
  // colour and the thumb in its title colour.
  const TXebsSkinData* skin = SkinEffectif();
  QStyleOptionSlider option;
  // Copies the bar's range, position and orientation into the option, from which the style
  // computes each part's rectangle.
  initStyleOption(&option);
  QPainter p(this);
  p.fillRect(rect(), VersQColor(skin->CouleurFond()));
  const auto zone = [&](QStyle::SubControl c) {
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, c, this);
  };
  const bool vertical = orientation() == Qt::Vertical;
  for (QStyle::SubControl fleche : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
    const QRect r = zone(fleche);
    p.fillRect(r.adjusted(1, 1, -1, -1), VersQColor(skin->CouleurBouton()));
    const QPointF c = QRectF(r).center();
    // The sign turns the triangle around: on a vertical bar, -1 puts the tip 1.5 above the centre
    // and the base 1.5 below, so it points up.
    const double s = fleche == QStyle::SC_ScrollBarSubLine ? -1 : 1;
    QPolygonF triangle;
    if (vertical)
      triangle << QPointF(c.x() - 3, c.y() - 1.5 * s) << QPointF(c.x() + 3, c.y() - 1.5 * s)
               << QPointF(c.x(), c.y() + 1.5 * s);
    else
      triangle << QPointF(c.x() - 1.5 * s, c.y() - 3) << QPointF(c.x() - 1.5 * s, c.y() + 3)
               << QPointF(c.x() + 1.5 * s, c.y());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(VersQColor(isEnabled() ? skin->CouleurBordure() : clGray));
    p.drawPolygon(triangle);
  }
  // No thumb is drawn when there is nothing to scroll or the bar is disabled. It has no outline
  // because the pen was removed in the loop.
  if (isEnabled() && maximum() > minimum()) {
    p.setBrush(VersQColor(skin->CouleurTitre()));
    p.drawRoundedRect(QRectF(zone(QStyle::SC_ScrollBarSlider)).adjusted(2, 2, -2, -2), 3, 3);
  }
}

TXebsSkinScrollBox::TXebsSkinScrollBox(QWidget* parent)
    : QScrollArea(parent),
      TXeCustomSkinnable(this),
      vertical_(new TXebsSkinScrollBar(Qt::Vertical)),
      horizontal_(new TXebsSkinScrollBar(Qt::Horizontal)) {
  // The scroll area takes ownership of both bars, which is why they are created without a parent.
  setVerticalScrollBar(vertical_);
  setHorizontalScrollBar(horizontal_);
  setFrameShape(QFrame::NoFrame);
}

}  // namespace zem
