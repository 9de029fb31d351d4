#pragma once
// Fields as the store's comparators read them, built from values for the
// tests: raw values one after the other, counted texts.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace zem::tests {

using Octets = std::vector<std::uint8_t>;

// The bytes of the values, one after the other, as they lie in memory.
template <class T>
Octets Brut(std::initializer_list<T> valeurs) {
  Octets o;
  for (T v : valeurs) {
    std::uint8_t b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    o.insert(o.end(), b, b + sizeof(T));
  }
  return o;
}

// A counted text: its length byte, then its characters.
inline Octets Compte(const std::string& s) {
  Octets o{static_cast<std::uint8_t>(s.size())};
  o.insert(o.end(), s.begin(), s.end());
  return o;
}

}  // namespace zem::tests
