#pragma once
// Sets of 0 to 255 in 32 bytes, four words: the places of one day, the
// places a resource occupies, in the resource evaluation and the place
// search. Bit n of the set is bit n mod 64 of word n div 64.

#include <array>
#include <bit>
#include <cstdint>

namespace zem {

struct TEnsemble256 {
  std::array<std::uint64_t, 4> Mots{};
  friend constexpr bool operator==(const TEnsemble256&, const TEnsemble256&) = default;
};

namespace Ensemble256 {

constexpr void Unir(TEnsemble256& a, const TEnsemble256& b) {
  for (std::size_t i = 0; i < 4; ++i) a.Mots[i] |= b.Mots[i];
}
constexpr void Soustraire(TEnsemble256& a, const TEnsemble256& b) {
  for (std::size_t i = 0; i < 4; ++i) a.Mots[i] &= ~b.Mots[i];
}
// Nothing for a member outside 0..255.
constexpr void Inclure(TEnsemble256& a, int i) {
  if (i >= 0 && i <= 255) a.Mots[static_cast<std::size_t>(i >> 6)] |= std::uint64_t{1} << (i & 63);
}
constexpr void Exclure(TEnsemble256& a, int i) {
  if (i >= 0 && i <= 255)
    a.Mots[static_cast<std::size_t>(i >> 6)] &= ~(std::uint64_t{1} << (i & 63));
}
constexpr bool Contient(const TEnsemble256& a, int i) {
  return i >= 0 && i <= 255 && ((a.Mots[static_cast<std::size_t>(i >> 6)] >> (i & 63)) & 1u) != 0;
}
// The bits of a word counted in place: the build targets processors
// without a counting instruction, where the standard count is a call.
constexpr int BitsDuMot(std::uint64_t x) {
  x = x - ((x >> 1) & 0x5555555555555555u);
  x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
  return static_cast<int>((x * 0x0101010101010101u) >> 56);
}
constexpr int Cardinal(const TEnsemble256& a) {
  return BitsDuMot(a.Mots[0]) + BitsDuMot(a.Mots[1]) + BitsDuMot(a.Mots[2]) +
         BitsDuMot(a.Mots[3]);
}

// Walks word by word: the first member at or after i (256 when none), the
// first position at or after i that is not a member (256 when none), the
// last member at or before i (-1 when none), the last position at or before
// i that is not a member (-1 when none).
namespace Ensemble256Detail {
constexpr int Premier(const TEnsemble256& a, int i, std::uint64_t inverse) {
  if (i < 0) i = 0;
  for (int k = i >> 6; k < 4; ++k) {
    std::uint64_t w = a.Mots[static_cast<std::size_t>(k)] ^ inverse;
    if (k == i >> 6) w &= ~std::uint64_t{0} << (i & 63);
    if (w != 0) return k * 64 + std::countr_zero(w);
  }
  return 256;
}
constexpr int Dernier(const TEnsemble256& a, int i, std::uint64_t inverse) {
  if (i > 255) i = 255;
  for (int k = i >> 6; k >= 0; --k) {
    std::uint64_t w = a.Mots[static_cast<std::size_t>(k)] ^ inverse;
    if (k == i >> 6 && (i & 63) != 63) w &= (std::uint64_t{1} << ((i & 63) + 1)) - 1;
    if (w != 0) return k * 64 + 63 - std::countl_zero(w);
  }
  return -1;
}
}  // namespace Ensemble256Detail
constexpr int PremierDans(const TEnsemble256& a, int i) {
  return i > 255 ? 256 : Ensemble256Detail::Premier(a, i, 0);
}
constexpr int PremierHors(const TEnsemble256& a, int i) {
  return i > 255 ? i : Ensemble256Detail::Premier(a, i, ~std::uint64_t{0});
}
constexpr int DernierDans(const TEnsemble256& a, int i) {
  return i < 0 ? -1 : Ensemble256Detail::Dernier(a, i, 0);
}
constexpr int DernierHors(const TEnsemble256& a, int i) {
  return i < 0 ? i : Ensemble256Detail::Dernier(a, i, ~std::uint64_t{0});
}

}  // namespace Ensemble256

}  // namespace zem
