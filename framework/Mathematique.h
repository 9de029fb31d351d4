#pragma once
// Saturating integer arithmetic for sums of penalties and costs: signed 32-bit
// values where 2147483647 stands for plus infinity and -2147483647 for minus
// infinity; both absorb any addition. Every sum is computed in 64 bits.

#include <cstddef>
#include <cstdint>

namespace zem {

struct TMethodesMathematique {
  TMethodesMathematique() = delete;

  static constexpr std::int32_t PlusInfini = 2147483647;
  static constexpr std::int32_t MoinsInfini = -2147483647;
  // The value of a sum that falls to minus infinity or below.
  static constexpr std::int32_t PlusPetitFini = -2147483646;

  // value + addend, saturated; true when the result is at minus infinity or
  // has fallen to it.
  static bool AjouterBorne(std::int32_t& valeur, std::int32_t ajout);
  // a x b, or plus infinity (same signs) or minus infinity (signs differ)
  // when it does not fit.
  static std::int32_t MultiplierBorne(std::int32_t a, std::int32_t b);
  static int NombreBitsOctet(std::uint8_t octet);
  // Bits set in the n bytes (0 when n is below 1).
  static int NombreBitsAUn(const void* donnees, std::ptrdiff_t n);
};

}  // namespace zem
