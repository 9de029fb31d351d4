#pragma once
// The teacher whose councils the Extract menu extracts, chosen in the
// program's selection pop-up: the teachers by name and first name, one
// chosen, typed letters going to the first name at or after them.

#include <cstdint>

namespace zem {
namespace FicExtraConseils {

// The teacher chosen (0 when the pop-up is closed without exactly one).
std::uint32_t ChoisirProfesseur();

void Initialiser();
void Finaliser();

}  // namespace FicExtraConseils
}  // namespace zem
