#pragma once
// The program's timer: while it is enabled, its event runs every interval
// (milliseconds) from the program's event loop. The core only knows this
// abstract timer; the screens layer installs the factory of the real one.
// Until then the timers the core creates never fire by themselves.

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/ObjetInterfacable.h"

namespace zem {

class TZemTimer : public TObject {
 public:
  using TSurMinuterie = std::function<void(TZemTimer& emetteur)>;
  using TFabrique = std::unique_ptr<TZemTimer> (*)();

  // A new timer from the installed factory (enabled, interval 1000).
  static std::unique_ptr<TZemTimer> Create();
  // Installs the factory of the screens layer (none: the core's own); returns
  // the previous one.
  static TFabrique DefinirFabrique(TFabrique fabrique);

  const char* NomClasse() const override { return "TZemTimer"; }

  bool Enabled() const { return actif_; }
  void SetEnabled(bool actif);
  std::uint32_t Interval() const { return intervalle_; }
  void SetInterval(std::uint32_t millisecondes);

  TSurMinuterie OnTimer;

  // What happens when the interval has elapsed: the event runs when the timer
  // is enabled, its interval not 0 and its event set.
  void Declencher();

 protected:
  TZemTimer() = default;
  // Called after the state or the interval changed, for the real timer to follow.
  virtual void Reprogrammer() {}

 private:
  bool actif_ = true;
  std::uint32_t intervalle_ = 1000;
};

}  // namespace zem
