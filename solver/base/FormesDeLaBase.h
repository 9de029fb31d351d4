#pragma once
// The courses a placement on the engine's model split on weeks or merged
// back, made in the tables of the current base: the model numbers its new
// parts after its last course, the tables give them records of their own.

#include <cstdint>
#include <vector>

#include "solver/modele/ModelePlacement.h"

namespace zem::FormesDeLaBase {

// The table record of each course of the model, by its number in the model
// (0: none). A course read from the tables keeps its record; a part split
// off by a placement has none until written. With `rejouer`, the model's
// splits and merges are first made in the tables, in the order the model
// made them, through the course table's own split and merge, each new part
// taking the record its split made (a parent's split or merge, which the
// tables make with its children, made once for the parent). False when the
// tables would not split or merge a course as the model did (the caller's
// journal then puts them back).
bool Numeros(const TModelePlacement& modele, bool rejouer, std::vector<std::uint32_t>& numeros);

// Two courses of the tables are alike as compaction wants them, their
// placement aside (state, place, week kind, placed weeks).
bool CoursSemblables(std::uint32_t a, std::uint32_t b);

}  // namespace zem::FormesDeLaBase
