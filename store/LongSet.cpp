/*
 * Sets, clears, tests, merges and counts bits packed into 32-bit words, either in the caller's
 * array or in the block a TLongSet owns. The free routines trust the bit number they get, whereas
 * the class checks it against its words.
 */
#include "store/LongSet.h"

#include <bit>
#include <cstring>

#include "store/Memoire.h"

namespace zem {

namespace LongSet {

void ViderBits(std::uint32_t* bits, std::uint32_t n) {
  if (n != 0) std::memset(bits, 0, NombreMots(n) * sizeof(std::uint32_t));
}

// Bit 37, for example, is bit 5 of word 1: 37 / 32 = 1 and 37 % 32 = 5.
void PositionnerBit(std::uint16_t bit, std::uint32_t* bits) { bits[bit / 32] |= 1u << (bit % 32); }

void EffacerBit(std::uint16_t bit, std::uint32_t* bits) { bits[bit / 32] &= ~(1u << (bit % 32)); }

bool BitPositionne(std::uint16_t bit, const std::uint32_t* bits) {
  return (bits[bit / 32] >> (bit % 32)) & 1u;
}

void UnionBits(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t n,
               std::uint32_t* resultat) {
  const std::uint32_t mots = NombreMots(n);
  for (std::uint32_t i = 0; i < mots; ++i) resultat[i] = a[i] | b[i];
}

std::uint32_t CompterBits(const std::uint32_t* bits, std::uint32_t n) {
  const std::uint32_t mots = NombreMots(n);
  std::uint32_t total = 0;
  for (std::uint32_t i = 0; i < mots; ++i)
    total += static_cast<std::uint32_t>(std::popcount(bits[i]));
  return total;
}

}  // namespace LongSet

// The word count comes from n because taille_ is initialised after mots_. For n = 64 this gives 3
// words, where LongSet::NombreMots(64) gives 2.
TLongSet::TLongSet(std::uint32_t n)
    : mots_(Memoire::AllouerZoneDe<std::uint32_t>(static_cast<std::size_t>(n / 32) + 1)),
      taille_(n) {}

TLongSet::~TLongSet() { Memoire::LibererZone(mots_, NombreMots() * sizeof(std::uint32_t)); }

void TLongSet::Vider() { std::memset(mots_, 0, NombreMots() * sizeof(std::uint32_t)); }

bool TLongSet::Contient(std::uint32_t bit) const {
  // The limit is the last word, not n.
  if (bit / 32 >= NombreMots()) return false;
  return (mots_[bit / 32] >> (bit % 32)) & 1u;
}

void TLongSet::Positionner(std::uint32_t bit, bool present) {
  if (bit / 32 >= NombreMots()) return;
  if (present)
    mots_[bit / 32] |= 1u << (bit % 32);
  else
    mots_[bit / 32] &= ~(1u << (bit % 32));
}

}  // namespace zem
