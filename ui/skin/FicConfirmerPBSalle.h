#pragma once
// The confirmation of the search for courses with a room problem: two check
// boxes choose what counts as a problem (bit 1 a headcount above the rooms',
// bit 2 fewer rooms than teachers); the choice is kept for the next time.

#include <cstdint>
#include <string>

namespace zem::FicConfirmerPBSalle {

inline constexpr std::uint8_t ChoixEffectif = 1;
inline constexpr std::uint8_t ChoixNombreProfs = 2;

// The choice bits (both at the start of the program).
std::uint8_t& Choix();
// Yes/No titled Titre with the two boxes ticked as the choice says; on Yes
// the choice takes their states. Not shown: Yes at once.
std::int32_t ConfirmerProblemeSalle(const std::string& Titre, const std::string& LibelleEffectif,
                                    const std::string& LibelleNombreProfs, bool Afficher);

void Initialiser();

}  // namespace zem::FicConfirmerPBSalle
