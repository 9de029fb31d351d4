#pragma once
// The server profiles: a store that exists and is searched, and that nothing
// fills.

#include <cstdint>

#include "framework/ShortString.h"

namespace zem {

struct TypeProfilServeur {
  std::uint32_t Ident;
  ShortString<32> Nom;
  ShortString<30> NomCourt;
  std::uint8_t Indicateur1;
  std::uint8_t Indicateur2;
};

namespace ProfilServeur {

inline TypeProfilServeur* Profils = nullptr;
// The profile of the connection; 0, never changed.
inline std::uint32_t ProfilCourant = 0;

// Indexes: 1 Nom, 2 Ident, 3 NomCourt (all unique), 4 (Indicateur2,
// Indicateur1) with the records whose flags are set first.
void CreerTableProfils();
void DetruireTableProfils();

void Initialiser();
void Finaliser();

}  // namespace ProfilServeur

}  // namespace zem
