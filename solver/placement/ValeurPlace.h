#pragma once
// The arithmetic of the values of places: one signed 32-bit value per start
// place and week, higher is better. Three values are reserved:
// -2147483647 (0x80000001) marks the place impossible in that week and no
// addition changes it; sums saturate at 2147483647 above and at -2147483646
// (0x80000002) below. Every sum is exact or saturated: nothing wraps.
//
// The engine's other saturating sums and products (urgencies, thresholds)
// use TMethodesMathematique::AjouterBorne and MultiplierBorne, where
// 2147483647 and -2147483647 are the two infinities.

#include <cstdint>

namespace zem::ValeurPlace {

inline constexpr std::int32_t Impossible = -2147483647;
inline constexpr std::int32_t PlusPetite = -2147483646;
inline constexpr std::int32_t PlusGrande = 2147483647;

// valeur + montant: nothing for 0 or on the impossible marker; at or above
// 2147483647 the sum is 2147483647, at or below -2147483647 it is
// -2147483646. 2147483647 itself is no infinity here: a negative amount
// brings it down.
constexpr std::int32_t Ajouter(std::int32_t valeur, std::int32_t montant) {
  if (montant == 0 || valeur == Impossible) return valeur;
  if (montant > 0) return valeur >= PlusGrande - montant ? PlusGrande : valeur + montant;
  return valeur <= Impossible - montant ? PlusPetite : valeur + montant;
}

// A value that the minimum over weeks takes for impossible (the marker, or
// the one value below it).
constexpr bool EstImpossible(std::int32_t valeur) { return valeur < PlusPetite; }

// -montant, 2147483647 for the one amount whose opposite does not fit.
constexpr std::int32_t Oppose(std::int32_t montant) {
  return montant == INT32_MIN ? PlusGrande : -montant;
}

}  // namespace zem::ValeurPlace
