#pragma once
// A skinned frame docked at the top of a generic choice list, and the
// list's provider: its caller adds its own controls above the rows (a
// correspondence screen shows what the rows are matched with), and answers
// the list's questions through the provider's operations it overrides.

#include <cstdint>
#include <vector>

#include <QPointer>

#include "ui/skin/XeSelec.h"
#include "ui/skin/XeSkinFrame.h"

namespace zem {

class TXeDecoSelec : public TXeSkinFrame, public INotifiableSelec {
  Q_OBJECT

 public:
  explicit TXeDecoSelec(QWidget* parent = nullptr) : TXeSkinFrame(parent) {}

  // Docks the frame at the top of the chooser (the chooser takes the
  // frame's font when asked) and runs the chooser with the frame as its
  // provider; its result. The frame is taken out of the chooser again
  // afterwards, also when the run fails, unless the chooser frees itself on
  // closing: the frame then goes with it.
  int Executer(TXeSelec& selec, std::uint8_t options, bool avecPolice);
  // The chooser asks its provider for its rows again.
  void Relister();
  // The chooser the frame is docked in (null when none).
  TXeSelec* Selec() const { return selec_.data(); }

 private:
  QPointer<TXeSelec> selec_;
};

}  // namespace zem
