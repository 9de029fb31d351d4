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

// Inline: the evaluation sums penalties in its innermost loops.
inline bool TMethodesMathematique::AjouterBorne(std::int32_t& valeur, std::int32_t ajout) {
  if (valeur == PlusInfini || valeur == MoinsInfini) return valeur == MoinsInfini;
  if (ajout == PlusInfini || ajout == MoinsInfini) {
    valeur = ajout;
    return valeur == MoinsInfini;
  }
  const std::int64_t somme = static_cast<std::int64_t>(valeur) + ajout;
  if (valeur < 0 && ajout < 0 && somme <= MoinsInfini) {
    valeur = PlusPetitFini;
    return true;
  }
  if (valeur >= 0 && ajout >= 0 && somme > PlusInfini) {
    valeur = PlusInfini;
    return false;
  }
  // Signs differ (or the sum fits): no overflow is possible.
  valeur = static_cast<std::int32_t>(somme);
  return false;
}

inline std::int32_t TMethodesMathematique::MultiplierBorne(std::int32_t a, std::int32_t b) {
  if (a == 0) return 0;
  const std::int64_t absA = a < 0 ? -static_cast<std::int64_t>(a) : a;
  const std::int64_t absB = b < 0 ? -static_cast<std::int64_t>(b) : b;
  // The quotient test PlusInfini / |a| > |b|, without the division: the
  // products stay far inside 64 bits.
  if (absA * (absB + 1) <= PlusInfini) return static_cast<std::int32_t>(static_cast<std::int64_t>(a) * b);
  return (a >= 0) == (b >= 0) ? PlusInfini : MoinsInfini;
}

}  // namespace zem
