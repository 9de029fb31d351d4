#pragma once
// The timetable statistics of the current base (holes, isolated courses,
// free half-days) as the lists of teachers and classes show them: counted
// from the base's shared engine model over the weeks shown, counted again
// whenever that model changes, each resource at its first reading.

#include <cstdint>

#include "solver/placement/WinStati.h"

namespace zem::StatistiquesDeLaBase {

// The record of a teacher (genre 0), class (2) or part of class (3) of the
// current base; nullptr for another genre or a resource the base does not
// hold.
const TStatistiqueRessource* Statistique(std::uint8_t genre, std::uint32_t ressource);

// The counts dropped (counted again at the next reading).
void Oublier();

}  // namespace zem::StatistiquesDeLaBase
