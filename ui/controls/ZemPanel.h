#pragma once
// The library's panel: a background colour (another one while disabled),
// an outer and an inner bevel, and an event fired as its size changes,
// before it paints again, so that its owner lays its parts out there.

#include <QWidget>

#include <functional>

#include "ui/controls/Canevas.h"
#include "ui/controls/graphpan.h"

namespace zem {

enum class TPanelBevel { bvNone, bvLowered, bvRaised };

class TZemCustomPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TZemCustomPanel(QWidget* parent = nullptr);

  TPanelBevel BevelInner = TPanelBevel::bvNone;
  TPanelBevel BevelOuter = TPanelBevel::bvRaised;
  int BevelWidth = 1;
  TColor Couleur() const { return couleur_; }
  virtual void SetCouleur(TColor c);
  TColor DisabledColor = clNone;  // clNone: the same colour when disabled
  std::function<void(TZemCustomPanel& Sender)> OnPreResize;

  // The width the bevels take on each side.
  int LargeurBords() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  // Paints the content over the background and bevels.
  virtual void Peindre(TCanevas&) {}
  // The rectangle being painted (Peindre may skip what lies outside).
  const QRect& ZonePeinte() const { return zonePeinte_; }
  // The enabled state changed.
  virtual void ActivationChangee() {}

 private:
  TColor couleur_ = clBtnFace;
  QRect zonePeinte_;
};

class TZemPanel : public TZemCustomPanel {
  Q_OBJECT

 public:
  using TZemCustomPanel::TZemCustomPanel;
};

}  // namespace zem
