#pragma once
// Fields of the program's file layouts, read and written at their offsets in a
// byte buffer: little-endian integers and counted texts (a length byte, then
// the whole capacity; the bytes after the length are written as zeros and
// not significant when read).

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <istream>
#include <ostream>
#include <string_view>

#include "framework/ShortString.h"

namespace zem::OctetsFichier {

inline std::uint16_t Lire16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline std::uint32_t Lire32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
inline void Ecrire16(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}
inline void Ecrire32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A counted text of capacity N at p (N + 1 bytes); a length beyond the
// capacity is cut to it.
template <std::size_t N>
ShortString<N> LireTexte(const std::uint8_t* p) {
  ShortString<N> s;
  s.Assigner(
      std::string_view(reinterpret_cast<const char*>(p + 1), std::min<std::size_t>(p[0], N)));
  return s;
}
template <std::size_t N>
void EcrireTexte(std::uint8_t* p, const ShortString<N>& s) {
  const std::string_view v = s.vue();
  p[0] = static_cast<std::uint8_t>(v.size());
  std::memcpy(p + 1, v.data(), v.size());
  std::memset(p + 1 + v.size(), 0, N - v.size());
}

// Streams of records (users, groups): up to n bytes read, the number read.
inline std::size_t LireOctets(std::istream& flux, void* tampon, std::size_t n) {
  flux.read(static_cast<char*>(tampon), static_cast<std::streamsize>(n));
  return static_cast<std::size_t>(flux.gcount());
}
inline bool Lire32Flux(std::istream& flux, std::uint32_t& valeur) {
  std::uint8_t o[4];
  if (LireOctets(flux, o, 4) != 4) return false;
  valeur = Lire32(o);
  return true;
}
inline void Ecrire32Flux(std::ostream& flux, std::uint32_t valeur) {
  std::uint8_t o[4];
  Ecrire32(o, valeur);
  flux.write(reinterpret_cast<const char*>(o), 4);
}

}  // namespace zem::OctetsFichier
