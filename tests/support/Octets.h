#pragma once
// Bytes written as a list of numbers, for the tests that compare what a
// routine writes with bytes given by hand.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zem::tests {

// The bytes as a string (a NUL included), each number cut to a byte.
inline std::string Octets(std::initializer_list<int> valeurs) {
  std::string s;
  for (int v : valeurs) s += static_cast<char>(v);
  return s;
}

// Bytes of a file written field by field, little-endian (chainable).
struct EcritureOctets {
  std::vector<std::uint8_t> o;
  EcritureOctets& u8(std::uint32_t v) {
    o.push_back(static_cast<std::uint8_t>(v));
    return *this;
  }
  EcritureOctets& u16(std::uint32_t v) { return u8(v & 0xFF).u8(v >> 8); }
  EcritureOctets& u32(std::uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
  EcritureOctets& f64(double d) {
    std::uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return u32(static_cast<std::uint32_t>(b)).u32(static_cast<std::uint32_t>(b >> 32));
  }
  EcritureOctets& zeros(std::size_t n) {
    o.insert(o.end(), n, 0);
    return *this;
  }
  // A counted string: its length byte, then its characters and zeros up to
  // its capacity.
  EcritureOctets& texte(std::string_view t, std::size_t capacite) {
    u8(static_cast<std::uint32_t>(t.size()));
    for (char ch : t) u8(static_cast<std::uint8_t>(ch));
    return zeros(capacite - t.size());
  }
  EcritureOctets& octets(const std::vector<std::uint8_t>& b) {
    o.insert(o.end(), b.begin(), b.end());
    return *this;
  }
};

}  // namespace zem::tests
