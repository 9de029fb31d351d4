#pragma once
// The menu commands of the distribution of courses by mode: distributing
// the selected or extracted courses per teacher, generating their groups,
// removing their distribution mode, regenerating the groups before the
// marks-product export; each asks what its command asks, runs, then
// selects what it made in the course list.

#include <cstdint>
#include <vector>

namespace zem::FicCommandesRepartition {

// The courses a command acts on: the selection (true) or the extracted
// teaching courses that are not children.
std::vector<std::uint32_t> CoursConcernes(bool selection);

void Initialiser();

}  // namespace zem::FicCommandesRepartition
