#pragma once
// Bit arrays of any length over 32-bit words: bit i is bit i mod 32 of word
// i div 32. The plain routines work on an array of n bits (ceil(n / 32)
// words) owned by the caller, who keeps bit numbers inside it; TLongSet owns
// its words.

#include <cstdint>

namespace zem {

namespace LongSet {

// Number of 32-bit words holding n bits.
constexpr std::uint32_t NombreMots(std::uint32_t n) { return n / 32 + (n % 32 != 0 ? 1 : 0); }

// Zeroes the words of the n bits.
void ViderBits(std::uint32_t* bits, std::uint32_t n);
void PositionnerBit(std::uint16_t bit, std::uint32_t* bits);
void EffacerBit(std::uint16_t bit, std::uint32_t* bits);
bool BitPositionne(std::uint16_t bit, const std::uint32_t* bits);
// resultat := a OR b over the words of the n bits (resultat may be a or b).
void UnionBits(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t n,
               std::uint32_t* resultat);
// The set bits of the words of the n bits, all 32 bits of the last word counted.
std::uint32_t CompterBits(const std::uint32_t* bits, std::uint32_t n);

}  // namespace LongSet

// A bit array of its own: n div 32 + 1 zero-filled words, bits 0 to n
// addressable. A bit beyond its words is never set and never stored.
class TLongSet {
 public:
  explicit TLongSet(std::uint32_t n);
  TLongSet(const TLongSet&) = delete;
  TLongSet& operator=(const TLongSet&) = delete;
  ~TLongSet();

  // Clears every word.
  void Vider();
  bool Contient(std::uint32_t bit) const;
  void Positionner(std::uint32_t bit, bool present);

  std::uint32_t Taille() const { return taille_; }
  std::uint32_t NombreMots() const { return taille_ / 32 + 1; }
  const std::uint32_t* Mots() const { return mots_; }

 private:
  std::uint32_t* mots_;
  std::uint32_t taille_;
};

}  // namespace zem
