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

// Runs the procedure under a wait window showing the message: a gauge with
// AvecJauge (else an endless one), an interrupt button with
// AvecInterruption.
void PatienterImpression(const std::string& Message, const TProcedure& Procedure, bool AvecJauge,
                         bool AvecInterruption);
// The window of the running print; none outside one.
TFenetrePatience* PatienceCourante();

struct TServicesPatieImp {
  // Made the window of a print: the skinned window asks the user to confirm
  // an interruption.
  std::function<void(TFenetrePatience& fenetre)> PreparerFenetre;
};
inline TServicesPatieImp Services;

void Initialiser();

}  // namespace zem::PatieImp
