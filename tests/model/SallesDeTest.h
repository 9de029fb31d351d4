#pragma once
// Rooms and room groups of the tests, made in the current base.

#include <cstdint>
#include <string>

namespace zem::tests {

// A new room of that name, of that many occurrences (a room group above 1)
// and capacity; its number (the test fails when it cannot be made).
std::uint32_t NouvelleSalle(const std::string& nom, std::int32_t occurences = 1,
                            std::int32_t capacite = 0);
// A room made a member of a group, after its other members.
void AjouterAuGroupe(std::uint32_t groupe, std::uint32_t salle);

}  // namespace zem::tests
