#pragma once
// "Alignement des classes": services of several classes taught together,
// the subject and colour of their alignment, one team of teachers per
// subject, services taken out; nothing is written before Valider.

#include <cstdint>
#include <string>
#include <vector>

namespace zem::FicAlignement {

// The alignment edited (0: a new one) over the services chosen, with a
// colour (none: the least used of the level); true when validated.
bool EditerAlignement(std::uint32_t alignement, const std::vector<std::uint32_t>& services,
                      std::uint32_t couleur);

// The subject panel's text: four blanks then the subject's label, or the
// words for a subject not yet named (none or the default subject).
std::string TexteMatiere(std::uint32_t matiere);

void Initialiser();

}  // namespace zem::FicAlignement
