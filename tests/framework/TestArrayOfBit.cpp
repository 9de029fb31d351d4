// Bit arrays: the searches and shifts the typed arrays rely on.

#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <vector>

#include "framework/ArrayOfBit.h"

namespace zem {
namespace {

// Sets the given bits and leaves the others as they were, so callers start from a clear array.
void Armer(TArrayOfBit& t, std::initializer_list<int> armes) {
  for (int p : armes) t.SetBit(p, true);
}

// Lists the set positions in ascending order, which lets a test compare the whole array with one
// vector.
std::vector<int> Armes(const TArrayOfBit& t) {
  std::vector<int> r;
  for (int p = 0; p < t.Taille(); ++p)
    if (t.Bit(p)) r.push_back(p);
  return r;
}

TEST(ArrayOfBit, Sizes) {
  // Sizes round up to whole words of 32 bits: 33 bits need 2 words. Zero and negative sizes give
  // no word, down to the smallest int, written as a subtraction because its magnitude does not fit
  // in an int.
  struct Cas {
    int bits, mots;
  } cas[] = {{33, 2}, {32, 1}, {1, 1}, {64, 2}, {65, 3}, {0, 0}, {-1, 0}, {-2147483647 - 1, 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.bits);
    TArrayOfBit t(c.bits);
    EXPECT_EQ(t.NombreMots(), c.mots);
    // The size reported is the rounded one, 64 for the 33 bits asked.
    EXPECT_EQ(t.Taille(), c.mots * 32);
  }
}

TEST(ArrayOfBit, ShrinkingKeepsWholeWordsAndGrowingAddsClearWords) {
  TArrayOfBit t(96);
  // Bit 40 lies in the second word and bit 95 in the third, so the cut to two words below drops 95
  // alone.
  Armer(t, {1, 20, 31, 40, 95});
  t.SetTaille(33);  // keeps 2 words: bits 33 to 63 keep their values
  EXPECT_EQ(Armes(t), (std::vector<int>{1, 20, 31, 40}));
  // Growing back to four words must not bring bit 95 back: words added are clear.
  t.SetTaille(128);
  EXPECT_EQ(Armes(t), (std::vector<int>{1, 20, 31, 40}));
  EXPECT_EQ(t.Taille(), 128);
  // The set layout of a word: bit n of byte n div 8.
  EXPECT_EQ(t.Mots[0].Octets[0], 0x02);
  // Bit 20 is bit 4 of byte 2, hence 0x10; bit 31 is bit 7 of byte 3, hence 0x80.
  EXPECT_EQ(t.Mots[0].Octets[2], 0x10);
  EXPECT_EQ(t.Mots[0].Octets[3], 0x80);
}

TEST(ArrayOfBit, SearchesOnClearAndFilledArrays) {
  TArrayOfBit vide(64);
  EXPECT_EQ(vide.PremierBitLibre(), 0);
  EXPECT_EQ(vide.DernierBitArme(), -1);
  // When there are too few set bits the answer is the size, here 64, and not -1.
  EXPECT_EQ(vide.PositionNiemeBitArme(1), 64);
  // The search begins at the position after the second argument, so -1 means from bit 0.
  EXPECT_EQ(vide.PositionNiemeBitLibreApres(1, -1), 0);
  // Two failures are told apart: a start beyond the last bit gives -1, while a valid start with
  // too few free bits gives the size, as with the 65th of 64 below.
  EXPECT_EQ(vide.PositionNiemeBitLibreApres(1, 63), -1);
  EXPECT_EQ(vide.PositionNiemeBitLibreApres(64, -1), 63);
  EXPECT_EQ(vide.PositionNiemeBitLibreApres(65, -1), 64);

  TArrayOfBit t(64);
  for (int p = 0; p <= 40; ++p) t.SetBit(p, true);
  EXPECT_EQ(t.PremierBitLibre(), 41);
  EXPECT_EQ(t.DernierBitArme(), 40);
  // Bits 0 to 40 are set, so the 33rd is bit 32, the first of the second word.
  EXPECT_EQ(t.PositionNiemeBitArme(33), 32);
  EXPECT_EQ(t.PositionNiemeBitArme(41), 40);
  EXPECT_EQ(t.PositionNiemeBitArme(42), 64);
  EXPECT_EQ(t.PositionNiemeBitArme(0), -1);
  EXPECT_EQ(t.PositionNiemeBitArme(-3), -1);
  EXPECT_EQ(t.PositionNiemeBitLibreApres(1, 5), 41);
  // Bit 41 itself is skipped: the free bits after it are 42 and then 43.
  EXPECT_EQ(t.PositionNiemeBitLibreApres(2, 41), 43);
  EXPECT_EQ(t.PositionNiemeBitLibreApres(0, 5), -1);
  EXPECT_EQ(t.PositionNiemeBitLibreApres(1, -2), -1);
  // Adding one to this start would overflow an int, and the answer must still be -1.
  EXPECT_EQ(t.PositionNiemeBitLibreApres(1, 2147483647), -1);

  // Both ends are included, so 30 to 33 counts 4 bits across two words. Extreme leaves an end
  // open: from 32 to the end there are 9, bits 32 to 40.
  struct Compte {
    int de, a, attendu;
  } comptes[] = {
      {0, 5, 6},
      {30, 33, 4},
      {40, 40, 1},
      {41, 63, 0},
      {TArrayOfBit::Extreme, TArrayOfBit::Extreme, 41},
      {TArrayOfBit::Extreme, 31, 32},
      {32, TArrayOfBit::Extreme, 9},
      {35, 33, 0},  // same word, reversed
      {33, 2, 0},   // a's word below de's
      {-5, 3, 4},   // clipped to the array
      {60, 500, 0},
  };
  for (const Compte& c : comptes) {
    SCOPED_TRACE(testing::Message() << c.de << ".." << c.a);
    EXPECT_EQ(t.NombreBitsArmes(c.de, c.a), c.attendu);
  }

  TArrayOfBit plein(32);
  for (int p = 0; p < 32; ++p) plein.SetBit(p, true);
  // With no free bit the result is the size, one past the last position.
  EXPECT_EQ(plein.PremierBitLibre(), 32);
  EXPECT_EQ(plein.PositionNiemeBitLibreApres(1, -1), 32);

  TArrayOfBit rien;
  EXPECT_EQ(rien.PremierBitLibre(), 0);
  EXPECT_EQ(rien.DernierBitArme(), -1);
  EXPECT_EQ(rien.NombreBitsArmes(TArrayOfBit::Extreme, TArrayOfBit::Extreme), 0);
  // In an array of no words even position 0 is out of range, hence -1 where a full array gives its
  // size.
  EXPECT_EQ(rien.PositionNiemeBitLibreApres(1, -1), -1);
  // Shifting an array without words must leave it empty and touch no memory.
  rien.SupprimerBit(0);
  rien.InsererBit(0);
  EXPECT_EQ(rien.Taille(), 0);
}

TEST(ArrayOfBit, ShiftsAcrossWords) {
  // Removing bit p moves the bits above it down by one and clears the top bit; inserting moves p
  // and those above up by one, clears p and loses the top bit. Removing 31 from 30, 31, 32, 63
  // leaves 30, 31, 62, where the new 31 is the old 32, carried across the word boundary.
  struct Cas {
    const char* nom;
    std::initializer_list<int> avant;
    bool inserer;
    int p;
    std::vector<int> apres;
  } cas[] = {
      {"remove 0", {1, 33}, false, 0, {0, 32}},
      {"insert 0", {0, 31}, true, 0, {1, 32}},
      {"remove a set bit", {3, 4, 5, 40}, false, 4, {3, 4, 39}},
      {"remove bit 31", {30, 31, 32, 63}, false, 31, {30, 31, 62}},
      {"insert at 31", {30, 31, 32}, true, 31, {30, 32, 33}},
      {"top bit lost", {62, 63}, true, 10, {63}},
      {"top bit clears", {63}, false, 63, {}},
      {"out of range", {1}, true, 64, {1}},
      {"negative", {1}, false, -1, {1}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TArrayOfBit t(64);
    Armer(t, c.avant);
    if (c.inserer)
      t.InsererBit(c.p);
    else
      t.SupprimerBit(c.p);
    EXPECT_EQ(Armes(t), c.apres);
    // A shift moves bits but keeps the size, even where p is out of range.
    EXPECT_EQ(t.Taille(), 64);
  }
}

// A plain model of the array, one bool per bit.
struct ModeleBits {
  // Must be given the size of the real array, as the searches below return it when they find
  // nothing.
  std::vector<bool> b;
  int PremierLibre() const {
    for (std::size_t p = 0; p < b.size(); ++p)
      if (!b[p]) return static_cast<int>(p);
    return static_cast<int>(b.size());
  }
  int DernierArme() const {
    // The index is unsigned, so it is tested before being decremented; a test for p >= 0 would
    // always hold.
    for (std::size_t p = b.size(); p-- > 0;)
      if (b[p]) return static_cast<int>(p);
    return -1;
  }
  int NiemeArme(int n) const {
    if (n <= 0) return -1;
    // The countdown moves on set bits alone, because the && stops before it on a clear one.
    for (std::size_t p = 0; p < b.size(); ++p)
      if (b[p] && --n == 0) return static_cast<int>(p);
    return static_cast<int>(b.size());
  }
  int NiemeLibreApres(int n, int depart) const {
    // A count below 1 or a start outside the array gives -1; running out of free bits further down
    // gives the size.
    if (n <= 0 || depart + 1 < 0 || depart + 1 >= static_cast<int>(b.size())) return -1;
    for (std::size_t p = static_cast<std::size_t>(depart + 1); p < b.size(); ++p)
      if (!b[p] && --n == 0) return static_cast<int>(p);
    return static_cast<int>(b.size());
  }
  int Compter(int de, int a) const {
    int c = 0;
    // Both ends are clipped to the array, and a reversed range never enters the loop, so it counts
    // 0.
    for (int p = std::max(de, 0); p <= a && p < static_cast<int>(b.size()); ++p)
      c += b[static_cast<std::size_t>(p)];
    return c;
  }
};

TEST(ArrayOfBit, RandomOperationsAgreeWithAPlainModel) {
  // The fixed seed repeats the same sequence on each run, so a failure can be reproduced.
  std::mt19937 alea(20240902);
  for (int essai = 0; essai < 40; ++essai) {
    // Between 32 and 160 bits, in multiples of 32. Any other size would be rounded up by the array
    // and no longer match the model.
    const int taille = 32 * static_cast<int>(alea() % 5 + 1);
    TArrayOfBit t(taille);
    ModeleBits m{std::vector<bool>(static_cast<std::size_t>(taille))};
    for (int op = 0; op < 300; ++op) {
      const int p = static_cast<int>(alea() % static_cast<unsigned>(taille));
      switch (alea() % 4) {
        case 0: {
          // Bits are set two times in three, so the array tends to fill and the searches have long
          // runs to cross.
          const bool v = alea() % 3 != 0;
          t.SetBit(p, v);
          m.b[static_cast<std::size_t>(p)] = v;
          break;
        }
        case 1:
          t.SupprimerBit(p);
          m.b.erase(m.b.begin() + p);
          // The vector shrinks when it erases, so a clear bit goes in at the top to keep the size,
          // as the array does. Insertion does the reverse and drops the top bit.
          m.b.push_back(false);
          break;
        case 2:
          t.InsererBit(p);
          m.b.insert(m.b.begin() + p, false);
          m.b.pop_back();
          break;
        // One draw in four changes nothing and goes straight to the checks.
        default:
          break;
      }
      ASSERT_EQ(t.PremierBitLibre(), m.PremierLibre());
      ASSERT_EQ(t.DernierBitArme(), m.DernierArme());
      const int n = static_cast<int>(alea() % 40);
      ASSERT_EQ(t.PositionNiemeBitArme(n), m.NiemeArme(n));
      // Runs from -1 to the last position, so both a search of the whole array and a start just
      // past the end are drawn.
      const int depart = static_cast<int>(alea() % static_cast<unsigned>(taille + 1)) - 1;
      ASSERT_EQ(t.PositionNiemeBitLibreApres(n, depart), m.NiemeLibreApres(n, depart));
      const int q = static_cast<int>(alea() % static_cast<unsigned>(taille));
      ASSERT_EQ(t.NombreBitsArmes(std::min(p, q), std::max(p, q)),
                m.Compter(std::min(p, q), std::max(p, q)));
      // Every bit is compared after each operation, so a wrong shift stops the test at the step
      // that caused it.
      for (int k = 0; k < taille; ++k) ASSERT_EQ(t.Bit(k), m.b[static_cast<std::size_t>(k)]) << k;
    }
  }
}

TEST(ArrayOfBit, SetText) {
  // Neighbouring members are joined into a range, first..last, and isolated ones are separated by
  // commas.
  EXPECT_EQ(TArrayOfBit::EnsembleEnChaine(BitSet{0, 1, 2, 5}), "[0..2,5]");
  EXPECT_EQ(TArrayOfBit::EnsembleEnChaine(BitSet{}), "[]");
  EXPECT_EQ(TArrayOfBit::EnsembleEnChaine(BitSet{0, 31}), "[0,31]");
  EXPECT_EQ(TArrayOfBit::EnsembleEnChaine(BitSet::Plein()), "[0..31]");
}

}  // namespace
}  // namespace zem
