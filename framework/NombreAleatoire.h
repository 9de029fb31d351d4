#pragma once
// A keyed pseudo-random generator of 16-bit words: four mixing words, two
// counters and a table of draws, mixed by additions modulo 65536 and byte
// swaps. It is the program's own scheme, used to scramble coded values so that
// they cannot be read at a glance in a file; it is no cipher.
//
// Every value the program codes depends on the constants below: they are part
// of the file formats and must never change.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zem {

namespace ConstantesGraine {
// The mixing words W1 to W4 at every seeding.
constexpr std::uint16_t W1 = 0x9E37;
constexpr std::uint16_t W2 = 0x79B9;
constexpr std::uint16_t W3 = 0x7F4A;
constexpr std::uint16_t W4 = 0x7C15;
// The counters' starting values, and the value at which C1 restarts.
constexpr std::uint16_t DepartC1 = 0x0D15;
constexpr std::uint16_t LimiteC1 = 0xFD15;
constexpr std::uint16_t DepartC2 = 0x1F35;
// The number of words in the table of draws.
constexpr std::size_t LongueurTable = 55;
}  // namespace ConstantesGraine

// One generator state. Each scrambling owns one, so that its seeding and its
// draws can never be interleaved with another's.
class TEtatGraine {
 public:
  // Seeded with the empty key.
  TEtatGraine();

  // Seeds the generator with a key (any bytes; may be empty).
  void Initialiser(std::string_view cle);
  // The next draw.
  std::uint16_t Suivant();

 private:
  std::uint16_t w1_, w2_, w3_, w4_, c1_, c2_;
  std::array<std::uint16_t, ConstantesGraine::LongueurTable> table_;
};

// The process-wide generator, seeded with the empty key before its first use.
class TGraineFibonacci {
 public:
  TGraineFibonacci() = delete;
  static void Initialiser(std::string_view cle);
  static std::uint16_t Suivant();
};

// The entry points the rest of the program uses; they act on the process-wide
// generator.
class TNombreAleatoire {
 public:
  TNombreAleatoire() = delete;
  static void Initialiser(std::string_view cle) { TGraineFibonacci::Initialiser(cle); }
  static std::uint16_t Aleatoire() { return TGraineFibonacci::Suivant(); }
};

}  // namespace zem
