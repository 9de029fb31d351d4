#pragma once
// The skinned gauges: a bar filled from MinValue to Value over the range up
// to MaxValue, with the percentage written on it on request; and the gauge
// with its labels underneath (the minimum on the left, the maximum on the
// right, whose text may be given).

#include <QWidget>

#include <cstdint>
#include <string>

#include "ui/skin/XeSkinnable.h"

namespace zem {

class TXebsSkinGauge : public QWidget, public TXeCustomSkinnable {
  Q_OBJECT

 public:
  explicit TXebsSkinGauge(QWidget* parent = nullptr);

  std::int32_t MinValue() const { return min_; }
  std::int32_t MaxValue() const { return max_; }
  std::int32_t Value() const { return valeur_; }
  // The value is kept within the bounds (the minimum wins when they cross).
  void SetMinValue(std::int32_t v);
  void SetMaxValue(std::int32_t v);
  void SetValue(std::int32_t v);
  void AddProgress(std::int32_t pas) { SetValue(valeur_ + pas); }
  // The filled part, 0 to 100 (0 for an empty range).
  int Pourcentage() const;
  bool ShowProgressText = false;

 protected:
  void paintEvent(QPaintEvent* e) override;
  // The bar's place in the control.
  virtual QRect ZoneBarre() const { return rect(); }

 private:
  std::int32_t min_ = 0, max_ = 100, valeur_ = 0;
};

class TXebsSkinGaugeLabels : public TXebsSkinGauge {
  Q_OBJECT

 public:
  explicit TXebsSkinGaugeLabels(QWidget* parent = nullptr);

  // The maximum's label (empty: the maximum itself).
  void SetLibelleMax(const std::string& libelle);
  std::string LibelleMin() const;
  std::string LibelleMax() const;
  void SetLibellesVisibles(bool visibles);
  bool LibellesVisibles() const { return libelles_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  QRect ZoneBarre() const override;

 private:
  std::string libelleMax_;
  bool libelles_ = true;
};

}  // namespace zem
