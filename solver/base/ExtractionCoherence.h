#pragma once
// The extraction of what a failure of the coherence checker concerns: the
// elements are marked extracted so that the lists of the main window show
// only them (the failing resource and its associated resources, the courses
// concerned; the failing course alone for a course without a place; the
// subjects too for a class's subject constraints).

#include <string_view>

#include "solver/coherence/WinCoherenceInterpretation.h"

namespace zem::ExtractionCoherence {

void Extraire(const TInterpretationEchec& interpretation);

// The table's extraction made of the records given (sorted record numbers)
// and of them only; the table's position kept. Nothing for a table the base
// does not hold.
void ExtraireSeulement(std::string_view table, const TIndices& numeros);

}  // namespace zem::ExtractionCoherence
