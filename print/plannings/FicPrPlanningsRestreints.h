#pragma once
// The planning window narrowed for a print of its own (a pole's teachers,
// the classes losing courses): the same controls on the same settings,
// without the choice of the data printed, and its run buttons enabled by
// the print's own rule rather than by the count of the list's resources.

#include <QWidget>

#include <functional>

#include "print/framework/FicPlann.h"

namespace zem {

class TFicheImprimerPlanningsRestreinte : public TFicheImprimerPlannings {
  Q_OBJECT

 public:
  // `Permis` tells whether there is something to print.
  explicit TFicheImprimerPlanningsRestreinte(std::function<bool()> Permis, QWidget* owner = nullptr);

  void ActiverBoutons();

 protected:
  bool event(QEvent* e) override;

 private:
  std::function<bool()> permis_;
};

}  // namespace zem
