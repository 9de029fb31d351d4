#pragma once
// The resources of the selected courses changed from the course sheet: a
// resource added to every course, one replaced by others, one removed. This
// stands in for the course-editing service until that service is built (see
// docs/placeholders.md): no check of the resources' occupation at a placed
// course's place, the whole weeks of the course for a new link.

#include <cstdint>
#include <string>
#include <vector>

namespace zem::WinEditionFiche {

struct TResultat {
  bool Change = false;   // a link was made or removed
  std::string Refus;     // why nothing was written (empty when it was)
};

// The resources of a genre (0 teacher .. 4 room) given to each course that
// does not have them yet; with `remplacee` non-zero, that resource's links
// of the genre go first. Every write under one journal: a refused write
// puts the base back and says so.
TResultat AjouterRessources(const std::vector<std::uint32_t>& cours, std::uint8_t genre,
                            const std::vector<std::uint32_t>& ressources, std::uint32_t remplacee);
// The resource's links removed from each course.
TResultat EnleverRessource(const std::vector<std::uint32_t>& cours, std::uint8_t genre,
                           std::uint32_t ressource);

// What the sheet's edits ask of the parts not built yet, each replaceable
// (tests): the selected courses read again after a change.
void ApresModification();

void Initialiser();
void Finaliser();

}  // namespace zem::WinEditionFiche
