#include "framework/ZemTimer.h"

namespace zem {

namespace {

// The core's own timer: it fires only when told to (tests, or before the
// screens layer is there).
class TZemTimerNoyau : public TZemTimer {};

TZemTimer::TFabrique& Fabrique() {
  static TZemTimer::TFabrique fabrique = nullptr;
  return fabrique;
}

}  // namespace

std::unique_ptr<TZemTimer> TZemTimer::Create() {
  if (const TFabrique f = Fabrique()) return f();
  return std::make_unique<TZemTimerNoyau>();
}

TZemTimer::TFabrique TZemTimer::DefinirFabrique(TFabrique fabrique) {
  const TFabrique precedente = Fabrique();
  Fabrique() = fabrique;
  return precedente;
}

void TZemTimer::SetEnabled(bool actif) {
  if (actif == actif_) return;
  actif_ = actif;
  Reprogrammer();
}

void TZemTimer::SetInterval(std::uint32_t millisecondes) {
  if (millisecondes == intervalle_) return;
  intervalle_ = millisecondes;
  Reprogrammer();
}

void TZemTimer::Declencher() {
  if (actif_ && intervalle_ != 0 && OnTimer) OnTimer(*this);
}

}  // namespace zem
