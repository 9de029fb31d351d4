#pragma once
// The evaluation parameters of the current base: the evaluated weeks, their
// fortnight pairing and the evaluated weeks of each calendar, computed by the
// engine's routine from the base's frequency weeks and its periods. The
// program keeps one set for the main base; a placement run starts from it.

#include <cstdint>
#include <vector>

#include "solver/placement/WinParametresEvaluation.h"

namespace zem::SemainesEvaluees {

// The parameters of the main base (computed again by Calculer).
TParametresEvaluation& DeLaBase();
// The periods of the current base in the order of the period table's index 3
// (weeks, then name), each with the calendars it belongs to.
std::vector<TPeriodeEvaluee> PeriodesDeLaBase();
// The evaluated weeks of the main base computed again from its frequency
// weeks and periods.
void Calculer();
// The evaluated weeks of a calendar of the main base; empty for one without.
TypeDomaineHebdomadaire SemainesDuCalendrier(std::uint32_t calendrier);

}  // namespace zem::SemainesEvaluees
