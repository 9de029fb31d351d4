#pragma once
// The wait window under which a timetable, planning or web print runs its
// page loop: the loop moves the gauge of the published window and stops at
// its next step once the user interrupted it. The window gives the other
// windows back on every path, also when the loop raises.

#include <cstdint>
#include <functional>
#include <string>

#include "framework/noyau/Patience.h"

namespace zem::PatieImp {

using TProcedure = std::function<void()>;
using TProcPatienterImpression =
    std::function<void(const std::string& Message, const TProcedure& Procedure, bool AvecJauge,
                       bool AvecInterruption)>;

// Runs the procedure under a wait window showing the message: a gauge with
// AvecJauge (else an endless one), an interrupt button with
// AvecInterruption. Through the printing hook; without one (no screen), under
// the core's wait window.
void PatienterImpression(const std::string& Message, const TProcedure& Procedure, bool AvecJauge,
                         bool AvecInterruption);
// The window of the running print; none outside one.
TFenetrePatience* PatienceCourante();

// Publishes a window as the running print's for its lifetime, whatever ends
// the procedure.
class TPublication {
 public:
  explicit TPublication(TFenetrePatience& fenetre);
  ~TPublication();
  TPublication(const TPublication&) = delete;
  TPublication& operator=(const TPublication&) = delete;

 private:
  TFenetrePatience* precedente_;
};

struct TServicesPatieImp {
  // The printing wait routine: the default print window, then the skinned
  // one.
  TProcPatienterImpression PatienterImpression;
};
inline TServicesPatieImp Services;

void Initialiser();

}  // namespace zem::PatieImp
