#pragma once
// "Alignement des classes": services of several classes taught together,
// the subject and colour of their alignment, one team of teachers per
// subject, services taken out; nothing is written before Valider.

#include <cstdint>
#include <vector>

namespace zem::FicAlignement {

// The alignment edited (0: a new one) over the services chosen, with a
// colour (none: the least used of the level); true when validated.
bool EditerAlignement(std::uint32_t alignement, const std::vector<std::uint32_t>& services,
                      std::uint32_t couleur);

void Initialiser();

}  // namespace zem::FicAlignement
