#pragma once
// A picture of a record store's whole state, to compare before and after a
// call: the store's own tests and those of the tables over it take it.

#include <cstdint>
#include <utility>
#include <vector>

namespace zem::tests {

// Everything a caller could observe of a store, and more.
struct PhotoXi {
  std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> articles;
  std::vector<std::vector<std::uint32_t>> index;
  std::vector<std::uint32_t> libres;
  std::vector<std::uint32_t> positions;
  std::vector<std::uint8_t> tampon;
  std::uint32_t courant, capacite, blocs;
  std::int32_t indexCourant;
  std::uint32_t rangCourant;
  bool operator==(const PhotoXi&) const = default;
};

PhotoXi Photographier(const void* handle);

}  // namespace zem::tests
