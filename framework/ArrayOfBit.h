#pragma once
// A growable array of bits held in 32-bit words: bit p is bit p mod 32 of word
// p div 32. The typed arrays keep their occupancy in it (first free cell, last
// occupied cell, cell of a given rank, insertion and removal of cells).
//
// Impossible requests give -1 (searches) or change nothing; no operation but
// SetTaille changes the size.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Ensemble.h"
#include "framework/ObjetInterfacable.h"

namespace zem {

class TArrayOfBit : public TObject {
 public:
  // The value that stands for "from the first bit" / "to the last bit" in
  // NombreBitsArmes.
  static constexpr int Extreme = -2147483647 - 1;

  explicit TArrayOfBit(int nombreBits = 0) { SetTaille(nombreBits); }
  const char* NomClasse() const override { return "TArrayOfBit"; }

  std::vector<BitSet> Mots;
  int NombreMots() const { return static_cast<int>(Mots.size()); }
  // NombreMots x 32.
  int Taille() const { return NombreMots() * 32; }
  // Words for that many bits (a negative count gives none); new words are
  // clear, words above are dropped whole; nothing happens when the count of
  // words does not change.
  void SetTaille(int nombreBits);

  // Bit p (false outside the array).
  bool Bit(int p) const;
  // Sets or clears bit p (nothing outside the array).
  void SetBit(int p, bool valeur);

  // The lowest clear bit; Taille when every bit is set (0 for an empty array).
  int PremierBitLibre() const;
  // The highest set bit; -1 when none.
  int DernierBitArme() const;
  // The n-th set bit counted from 1; -1 when n <= 0; Taille when fewer are set.
  int PositionNiemeBitArme(int n) const;
  // The n-th clear bit strictly after depart (-1 searches from 0); -1 when
  // n <= 0 or depart + 1 lies outside the array; Taille when fewer follow.
  int PositionNiemeBitLibreApres(int n, int depart) const;
  // Removes bit p: the bits above move down one place, the top bit clears.
  void SupprimerBit(int p);
  // Opens a clear bit at p: the bits from p up move up one place, the top bit is lost.
  void InsererBit(int p);
  // The set bits from de to a inclusive (Extreme: the first, the last bit);
  // 0 for an empty array or when a's word lies below de's word.
  int NombreBitsArmes(int de, int a) const;

  // The text of a 32-bit set: "[0..2,5]", "[]".
  static std::string EnsembleEnChaine(const BitSet& ensemble) { return ensemble.EnChaine(); }

 private:
  std::uint32_t Mot(std::size_t i) const;
  void SetMot(std::size_t i, std::uint32_t valeur);
};

}  // namespace zem
