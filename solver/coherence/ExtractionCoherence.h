#pragma once
// The extraction of what a failure of the coherence checker concerns: the
// elements are marked extracted so that the lists of the main window show
// only them (the failing resource and its associated resources, the courses
// concerned; the failing course alone for a course without a place; the
// subjects too for a class's subject constraints).

#include "solver/coherence/WinCoherenceInterpretation.h"

namespace zem::ExtractionCoherence {

void Extraire(const TInterpretationEchec& interpretation);

}  // namespace zem::ExtractionCoherence
