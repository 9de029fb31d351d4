#pragma once
// The journeys between the sites of the current base, read for the engine's
// model. The journey table's record and the model's journey share a name, so
// the table is read in a source of its own that never sees the model.

#include <cstdint>
#include <functional>

namespace zem::ModeleDeLaBase {

// action(site of departure, site of arrival, minutes) for every journey, in
// record order.
void ParcourirTrajets(
    const std::function<void(std::uint32_t siteA, std::uint32_t siteB, std::int32_t minutes)>&
        action);

}  // namespace zem::ModeleDeLaBase
