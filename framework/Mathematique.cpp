/*
 * Counts the bits set to one, in a single byte or summed byte by byte over a block, so bytes F0 01
 * give 5.
 */
#include "framework/Mathematique.h"

#include <bit>

namespace zem {

int TMethodesMathematique::NombreBitsOctet(std::uint8_t octet) { return std::popcount(octet); }

int TMethodesMathematique::NombreBitsAUn(const void* donnees, std::ptrdiff_t n) {
  const auto* p = static_cast<const std::uint8_t*>(donnees);
  int total = 0;
  for (std::ptrdiff_t i = 0; i < n; ++i) total += std::popcount(p[i]);
  return total;
}

}  // namespace zem
