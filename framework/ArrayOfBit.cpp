#include "framework/ArrayOfBit.h"

#include <bit>

namespace zem {

// Words are kept in the set layout (bit n of byte n div 8): the little-endian
// bytes of a 32-bit value, whatever the machine.
std::uint32_t TArrayOfBit::Mot(std::size_t i) const {
  const auto& o = Mots[i].Octets;
  return static_cast<std::uint32_t>(o[0]) | static_cast<std::uint32_t>(o[1]) << 8 |
         static_cast<std::uint32_t>(o[2]) << 16 | static_cast<std::uint32_t>(o[3]) << 24;
}

void TArrayOfBit::SetMot(std::size_t i, std::uint32_t valeur) {
  auto& o = Mots[i].Octets;
  for (int k = 0; k < 4; ++k)
    o[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(valeur >> (8 * k));
}

void TArrayOfBit::SetTaille(int nombreBits) {
  const int mots = nombreBits <= 0 ? 0 : nombreBits / 32 + (nombreBits % 32 > 0 ? 1 : 0);
  if (mots != NombreMots()) Mots.resize(static_cast<std::size_t>(mots));
}

bool TArrayOfBit::Bit(int p) const {
  if (p < 0 || p >= Taille()) return false;
  return Mots[static_cast<std::size_t>(p / 32)].Contient(p % 32);
}

void TArrayOfBit::SetBit(int p, bool valeur) {
  if (p < 0 || p >= Taille()) return;
  Mots[static_cast<std::size_t>(p / 32)].Basculer(p % 32, valeur);
}

int TArrayOfBit::PremierBitLibre() const {
  for (std::size_t i = 0; i < Mots.size(); ++i) {
    const std::uint32_t libres = ~Mot(i);
    if (libres != 0) return static_cast<int>(i) * 32 + std::countr_zero(libres);
  }
  return Taille();
}

int TArrayOfBit::DernierBitArme() const {
  for (std::size_t i = Mots.size(); i-- > 0;) {
    const std::uint32_t m = Mot(i);
    if (m != 0) return static_cast<int>(i) * 32 + 31 - std::countl_zero(m);
  }
  return -1;
}

namespace {

// Position (0 to 31) of the n-th set bit (from 1) of a word holding at least n.
int NiemeBit(std::uint32_t mot, int n) {
  for (int k = 1; k < n; ++k) mot &= mot - 1;  // drop the lowest set bits
  return std::countr_zero(mot);
}

}  // namespace

int TArrayOfBit::PositionNiemeBitArme(int n) const {
  if (n <= 0) return -1;
  for (std::size_t i = 0; i < Mots.size(); ++i) {
    const std::uint32_t m = Mot(i);
    const int c = std::popcount(m);
    if (n <= c) return static_cast<int>(i) * 32 + NiemeBit(m, n);
    n -= c;
  }
  return Taille();
}

int TArrayOfBit::PositionNiemeBitLibreApres(int n, int depart) const {
  const std::int64_t debut = static_cast<std::int64_t>(depart) + 1;
  if (n <= 0 || debut < 0 || debut >= Taille()) return -1;
  std::size_t i = static_cast<std::size_t>(debut / 32);
  // Clear bits of the first word from the starting bit up.
  std::uint32_t libres = ~Mot(i) & (~std::uint32_t{0} << (debut % 32));
  for (;;) {
    const int c = std::popcount(libres);
    if (n <= c) return static_cast<int>(i) * 32 + NiemeBit(libres, n);
    n -= c;
    if (++i >= Mots.size()) return Taille();
    libres = ~Mot(i);
  }
}

void TArrayOfBit::SupprimerBit(int p) {
  if (p < 0 || p >= Taille()) return;
  const std::size_t premier = static_cast<std::size_t>(p / 32);
  const int b = p % 32;
  for (std::size_t i = premier; i < Mots.size(); ++i) {
    const std::uint32_t m = Mot(i);
    const std::uint32_t suivant = i + 1 < Mots.size() ? Mot(i + 1) : 0;
    std::uint32_t r;
    if (i == premier) {
      const std::uint32_t bas = b == 0 ? 0 : m & ((std::uint32_t{1} << b) - 1);
      const std::uint32_t haut = b == 31 ? 0 : (m >> (b + 1)) << b;
      r = bas | haut;
    } else {
      r = m >> 1;
    }
    r |= (suivant & 1u) << 31;  // the lowest bit of the next word comes down
    SetMot(i, r);
  }
}

void TArrayOfBit::InsererBit(int p) {
  if (p < 0 || p >= Taille()) return;
  const std::size_t premier = static_cast<std::size_t>(p / 32);
  const int b = p % 32;
  for (std::size_t i = Mots.size(); i-- > premier;) {
    const std::uint32_t m = Mot(i);
    const std::uint32_t precedent = i > premier ? Mot(i - 1) : 0;
    std::uint32_t r;
    if (i == premier) {
      const std::uint32_t bas = b == 0 ? 0 : m & ((std::uint32_t{1} << b) - 1);
      // The bits from b up move up one place; the word's bit 31 goes to the next word.
      const std::uint32_t haut = b == 31 ? 0 : (m >> b) << (b + 1);
      r = bas | haut;
    } else {
      r = (m << 1) | (precedent >> 31);  // the top bit of the word below comes up
    }
    SetMot(i, r);
  }
}

int TArrayOfBit::NombreBitsArmes(int de, int a) const {
  if (Mots.empty()) return 0;
  std::int64_t debut = de == Extreme ? 0 : de;
  std::int64_t fin = a == Extreme ? Taille() - 1 : a;
  if (debut < 0) debut = 0;
  if (fin > Taille() - 1) fin = Taille() - 1;
  if (fin < debut) return 0;
  int total = 0;
  for (std::int64_t i = debut / 32; i <= fin / 32; ++i) {
    std::uint32_t m = Mot(static_cast<std::size_t>(i));
    if (i == debut / 32) m &= ~std::uint32_t{0} << (debut % 32);
    if (i == fin / 32 && fin % 32 != 31) m &= (std::uint32_t{1} << (fin % 32 + 1)) - 1;
    total += std::popcount(m);
  }
  return total;
}

}  // namespace zem
