#include "framework/Mathematique.h"

#include <bit>

namespace zem {

bool TMethodesMathematique::AjouterBorne(std::int32_t& valeur, std::int32_t ajout) {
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

std::int32_t TMethodesMathematique::MultiplierBorne(std::int32_t a, std::int32_t b) {
  if (a == 0) return 0;
  const std::int64_t absA = a < 0 ? -static_cast<std::int64_t>(a) : a;
  const std::int64_t absB = b < 0 ? -static_cast<std::int64_t>(b) : b;
  if (PlusInfini / absA > absB) return static_cast<std::int32_t>(static_cast<std::int64_t>(a) * b);
  return (a >= 0) == (b >= 0) ? PlusInfini : MoinsInfini;
}

int TMethodesMathematique::NombreBitsOctet(std::uint8_t octet) { return std::popcount(octet); }

int TMethodesMathematique::NombreBitsAUn(const void* donnees, std::ptrdiff_t n) {
  const auto* p = static_cast<const std::uint8_t*>(donnees);
  int total = 0;
  for (std::ptrdiff_t i = 0; i < n; ++i) total += std::popcount(p[i]);
  return total;
}

}  // namespace zem
