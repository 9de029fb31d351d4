/*
 * Paints a progress bar in the skin's colours from a value held within two bounds. The setters
 * pass through SetValue, which clamps and asks for a repaint, so painting only reads the state.
 * The base paintEvent asks the virtual ZoneBarre where to draw, which is how the labelled gauge
 * shrinks the bar and then writes its labels below.
 */
#include "ui/skin/XebsSkinGauge.h"

#include <QPainter>

#include "framework/Format.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Patience.h"
#include "ui/skin/XeSkinData.h"

namespace zem {

TXebsSkinGauge::TXebsSkinGauge(QWidget* parent) : QWidget(parent), TXeCustomSkinnable(this) {}

void TXebsSkinGauge::SetMinValue(std::int32_t v) {
  min_ = v;
  // Clamps the held value again. A value moved by a bound stays moved: it does not return when the
  // bound is relaxed.
  SetValue(valeur_);
}

void TXebsSkinGauge::SetMaxValue(std::int32_t v) {
  max_ = v;
  SetValue(valeur_);
}

void TXebsSkinGauge::SetValue(std::int32_t v) {
  valeur_ = Patience::Borner(v, min_, max_);
  update();
}

int TXebsSkinGauge::Pourcentage() const {
  // Also avoids a division by zero, and covers crossed bounds.
  if (max_ <= min_) return 0;
  // The 64-bit arithmetic matters because the span of two 32-bit bounds, or the product by 100,
  // can exceed 32 bits. The division truncates: 2 over 0 to 3 gives 66.
  return static_cast<int>((static_cast<std::int64_t>(valeur_) - min_) * 100 /
                          (static_cast<std::int64_t>(max_) - min_));
}

void TXebsSkinGauge::paintEvent(QPaintEvent*) {
  const TXebsSkinData* skin = SkinEffectif();
  QPainter p(this);
  const QRect barre = ZoneBarre();
  p.fillRect(barre, Qt::white);
  QRect plein = barre.adjusted(1, 1, -1, -1);
  plein.setWidth(plein.width() * Pourcentage() / 100);
  p.fillRect(plein, VersQColor(CouleurDuJeu(skin->SkinJeuxCouleurs(), 4)));
  p.setPen(VersQColor(skin->CouleurTitre()));
  p.drawRect(barre.adjusted(0, 0, -1, -1));
  if (ShowProgressText) {
    p.setFont(font());
    p.setPen(Qt::black);
    p.drawText(barre, Qt::AlignCenter, VersQString(Format("%d %%", Pourcentage())));
  }
}

TXebsSkinGaugeLabels::TXebsSkinGaugeLabels(QWidget* parent) : TXebsSkinGauge(parent) {}

void TXebsSkinGaugeLabels::SetLibelleMax(const std::string& libelle) {
  libelleMax_ = libelle;
  update();
}

std::string TXebsSkinGaugeLabels::LibelleMin() const { return IntToStr(MinValue()); }

std::string TXebsSkinGaugeLabels::LibelleMax() const {
  return libelleMax_.empty() ? IntToStr(MaxValue()) : libelleMax_;
}

void TXebsSkinGaugeLabels::SetLibellesVisibles(bool visibles) {
  libelles_ = visibles;
  update();
}

QRect TXebsSkinGaugeLabels::ZoneBarre() const {
  if (!libelles_) return rect();
  // Keeps one line of text plus 2 pixels free, but at least 4 pixels of bar. A height of 30 with a
  // 14-pixel font leaves a bar of 14.
  return QRect(0, 0, width(), std::max(4, height() - QFontMetrics(font()).height() - 2));
}

void TXebsSkinGaugeLabels::paintEvent(QPaintEvent* e) {
  // The base's painter is closed when this call returns, so a second one can be opened on the
  // widget.
  TXebsSkinGauge::paintEvent(e);
  if (!libelles_) return;
  QPainter p(this);
  p.setFont(font());
  p.setPen(Qt::black);
  const QRect ligne(0, ZoneBarre().bottom() + 2, width(), height() - ZoneBarre().height() - 2);
  p.drawText(ligne, Qt::AlignLeft | Qt::AlignVCenter, VersQString(LibelleMin()));
  p.drawText(ligne, Qt::AlignRight | Qt::AlignVCenter, VersQString(LibelleMax()));
}

}  // namespace zem
