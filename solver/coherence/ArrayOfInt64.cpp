/*
 * Supplies the ordering and trace text of 64-bit elements, and instantiates their array template
 * once here.
 */
#include "solver/coherence/ArrayOfInt64.h"

namespace zem {

std::int8_t TMethodesInt64::Comparer(const Element& a, const Element& b, int, int) {
  const auto hautA = static_cast<std::int32_t>(a >> 32);
  const auto hautB = static_cast<std::int32_t>(b >> 32);
  if (hautA != hautB) return static_cast<std::int8_t>(hautA < hautB ? -1 : 1);
  // Low words carry no sign: 1 and 4294967295 share high word 0, and a signed comparison would put
  // the second first.
  const auto basA = static_cast<std::uint32_t>(static_cast<std::uint64_t>(a));
  const auto basB = static_cast<std::uint32_t>(static_cast<std::uint64_t>(b));
  return static_cast<std::int8_t>(basA < basB ? -1 : (basA > basB ? 1 : 0));
}

void TMethodesInt64::Tracer(const Element& e, std::uint8_t, std::string& texte,
                            TCustomTraceur* traceur) {
  const std::string valeur = std::to_string(e);
  texte = TableauType::TracerElement("INT64", &valeur, traceur);
}

template class TTableauType<TMethodesInt64>;

}  // namespace zem
