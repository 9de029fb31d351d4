#pragma once

// A room's busy hours counted straight from its placed courses and its
// unavailabilities, never from its yearly timetable: the independent count
// the free-room search is checked against in the tests and the benchmarks.

#include <array>
#include <cstdint>
#include <vector>

namespace zem::generateur {

// Busy cells of a room: [place of the week][week 1 to 52].
using TOccupationSalle = std::vector<std::array<bool, 53>>;

TOccupationSalle OccupationDeLaSalle(std::uint32_t salle, std::int32_t placesParSemaine);

// Whether the room is free over the places [debut, debut + duree) in each half
// of the fortnight: [0] in the weeks of the first half, [1] in the others.
std::array<bool, 2> LibreParMoitie(const TOccupationSalle& occupation, std::int32_t debut,
                                   std::int32_t duree);

}  // namespace zem::generateur
