#pragma once
// Bytes written as a list of numbers, for the tests that compare what a
// routine writes with bytes given by hand.

#include <initializer_list>
#include <string>

namespace zem::tests {

// The bytes as a string (a NUL included), each number cut to a byte.
inline std::string Octets(std::initializer_list<int> valeurs) {
  std::string s;
  for (int v : valeurs) s += static_cast<char>(v);
  return s;
}

}  // namespace zem::tests
