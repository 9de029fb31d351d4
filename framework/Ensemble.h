#pragma once
// Sets of small integers laid out as the base file stores them: element n of a
// set over Lo..Hi is bit n mod 8 of byte n div 8 - Lo div 8. The week set of the
// school year (weeks 1 to 52) is 7 bytes, the whole year FE FF FF FF FF FF 1F.

#include <array>
#include <cstdint>
#include <string>

namespace zem {

template <int Lo, int Hi>
struct Ensemble {
  static_assert(Lo >= 0 && Hi >= Lo && Hi <= 255, "a set ranges over 0 to 255");
  static constexpr int Min = Lo;
  static constexpr int Max = Hi;
  static constexpr int PremierOctet = Lo / 8;
  static constexpr std::size_t Taille = static_cast<std::size_t>(Hi / 8 - Lo / 8 + 1);

  std::array<std::uint8_t, Taille> Octets;

  constexpr Ensemble() : Octets{} {}
  constexpr Ensemble(std::initializer_list<int> elements) : Octets{} {
    for (int e : elements) Inclure(e);
  }

  static constexpr Ensemble Plein() {
    Ensemble e;
    for (int n = Lo; n <= Hi; ++n) e.Inclure(n);
    return e;
  }
  // Every element from a to b inclusive (bounds clipped to the set's range).
  static constexpr Ensemble Intervalle(int a, int b) {
    Ensemble e;
    for (int n = a < Lo ? Lo : a; n <= b && n <= Hi; ++n) e.Inclure(n);
    return e;
  }

  // Out-of-range values are never members and are ignored by Inclure/Exclure.
  constexpr bool Contient(int n) const {
    if (n < Lo || n > Hi) return false;
    return (Octets[static_cast<std::size_t>(n / 8 - PremierOctet)] >> (n % 8)) & 1u;
  }
  constexpr void Inclure(int n) {
    if (n < Lo || n > Hi) return;
    Octets[static_cast<std::size_t>(n / 8 - PremierOctet)] |=
        static_cast<std::uint8_t>(1u << (n % 8));
  }
  constexpr void Exclure(int n) {
    if (n < Lo || n > Hi) return;
    Octets[static_cast<std::size_t>(n / 8 - PremierOctet)] &=
        static_cast<std::uint8_t>(~(1u << (n % 8)));
  }
  constexpr void Basculer(int n, bool present) { present ? Inclure(n) : Exclure(n); }

  constexpr bool Vide() const {
    for (auto o : Octets)
      if (o) return false;
    return true;
  }
  constexpr int Cardinal() const {
    int c = 0;
    for (int n = Lo; n <= Hi; ++n) c += Contient(n) ? 1 : 0;
    return c;
  }
  // Bits outside Lo..Hi in the first and last bytes are kept clear by every
  // operation, so byte-wise operations stay inside the range.
  constexpr Ensemble operator+(const Ensemble& b) const {
    Ensemble r;
    for (std::size_t i = 0; i < Taille; ++i) r.Octets[i] = Octets[i] | b.Octets[i];
    return r;
  }
  constexpr Ensemble operator*(const Ensemble& b) const {
    Ensemble r;
    for (std::size_t i = 0; i < Taille; ++i) r.Octets[i] = Octets[i] & b.Octets[i];
    return r;
  }
  constexpr Ensemble operator-(const Ensemble& b) const {
    Ensemble r;
    for (std::size_t i = 0; i < Taille; ++i)
      r.Octets[i] = static_cast<std::uint8_t>(Octets[i] & ~b.Octets[i]);
    return r;
  }
  constexpr Ensemble& operator+=(const Ensemble& b) { return *this = *this + b; }
  constexpr Ensemble& operator*=(const Ensemble& b) { return *this = *this * b; }
  constexpr Ensemble& operator-=(const Ensemble& b) { return *this = *this - b; }
  // Complement within Lo..Hi.
  constexpr Ensemble Complement() const { return Plein() - *this; }
  // a <= b: every element of a is in b.
  constexpr bool Inclus(const Ensemble& b) const { return (*this - b).Vide(); }
  friend constexpr bool operator==(const Ensemble& a, const Ensemble& b) {
    return a.Octets == b.Octets;
  }

  // The text "[a..b,c]" of the set: runs of two or more members as "first..last".
  std::string EnChaine() const {
    std::string s = "[";
    bool premier = true;
    int n = Lo;
    while (n <= Hi) {
      if (!Contient(n)) {
        ++n;
        continue;
      }
      int fin = n;
      while (fin + 1 <= Hi && Contient(fin + 1)) ++fin;
      if (!premier) s += ',';
      premier = false;
      s += std::to_string(n);
      if (fin > n) {
        s += "..";
        s += std::to_string(fin);
      }
      n = fin + 1;
    }
    s += ']';
    return s;
  }
};

// The weeks of the school year, 1 to 52, in 7 bytes.
using TypeDomaineHebdomadaire = Ensemble<1, 52>;
static_assert(sizeof(TypeDomaineHebdomadaire) == 7);
// A 32-bit word seen as a set of its bits.
using BitSet = Ensemble<0, 31>;
static_assert(sizeof(BitSet) == 4);
using EnsembleOctets = Ensemble<0, 255>;
static_assert(sizeof(EnsembleOctets) == 32);

}  // namespace zem
