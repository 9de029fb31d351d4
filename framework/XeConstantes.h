#pragma once
// The colour sets of the skins: seven colours each, from the lightest to the
// darkest, and the set's name.

#include <array>
#include <cstdint>
#include <string>

namespace zem {

// A colour of the system, 0x00BBGGRR.
using TCouleur = std::uint32_t;

struct TJeuxCouleurs {
  std::array<TCouleur, 7> Couleurs;
  std::string Nom;
};

namespace XeConstantes {

constexpr int NombreJeuxCouleurs = 19;

// The set n (0 to 18) with its name.
TJeuxCouleurs JeuCouleurs(int n);

// Module start: the French names of the colour sets.
void Initialiser();

}  // namespace XeConstantes

}  // namespace zem
