#pragma once
// A counted string of at most N Windows-1252 characters, laid out as the base
// file and the record store expect it: one length byte, then N bytes. It is
// plain data (records holding it are copied as raw bytes) and cuts what does
// not fit on assignment. A NUL inside the value is ordinary data.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace zem {

template <std::size_t N>
struct ShortString {
  static_assert(N >= 1 && N <= 255, "a short string holds 1 to 255 characters");

  std::uint8_t Longueur;
  char Caracteres[N];

  static constexpr std::size_t Capacite = N;

  ShortString() = default;  // trivial: records are zero-filled by their owner
  ShortString(std::string_view texte) { Assigner(texte); }  // NOLINT: implicit by design

  void Assigner(std::string_view texte) {
    const std::size_t n = std::min(texte.size(), N);
    Longueur = static_cast<std::uint8_t>(n);
    if (n != 0) std::memcpy(Caracteres, texte.data(), n);
    // Keep the unused tail deterministic so that equal values are equal bytes.
    std::memset(Caracteres + n, 0, N - n);
  }
  ShortString& operator=(std::string_view texte) {
    Assigner(texte);
    return *this;
  }
  ShortString& operator=(const std::string& texte) { return *this = std::string_view(texte); }
  ShortString& operator=(const char* texte) { return *this = std::string_view(texte); }

  std::size_t size() const { return std::min<std::size_t>(Longueur, N); }
  bool empty() const { return size() == 0; }
  std::string_view vue() const { return std::string_view(Caracteres, size()); }
  std::string str() const { return std::string(vue()); }
  operator std::string() const { return str(); }  // NOLINT: implicit by design

  friend bool operator==(const ShortString& a, const ShortString& b) { return a.vue() == b.vue(); }
  friend bool operator==(const ShortString& a, std::string_view b) { return a.vue() == b; }
};

}  // namespace zem
