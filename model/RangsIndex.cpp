/*
 * Fills a vector from record number to rank in one walk of the index, so that lookups and sorts
 * then cost no store access; the ranks describe the table as it was at that moment.
 */
#include "model/RangsIndex.h"

#include <algorithm>

namespace zem {

namespace {
constexpr std::uint32_t Absent = 0xFFFFFFFFu;
}

TRangsIndex::TRangsIndex(TUniteTable& unite, std::uint32_t index) {
  std::uint32_t r = 0;
  unite.Parcourir(index, [&] {
    const std::uint32_t n = unite.NumeroCourant();
    // Numbers skipped by the walk stay Absent: records 5 then 2 give rangs_[5] = 0 and rangs_[2] =
    // 1.
    if (n >= rangs_.size()) rangs_.resize(n + 1, Absent);
    rangs_[n] = r++;
    return false;
  });
}

std::uint32_t TRangsIndex::Rang(std::uint32_t numero) const {
  return numero < rangs_.size() ? rangs_[numero] : Absent;
}

std::uint32_t TRangsIndex::RangDepuisUn(std::uint32_t numero) const {
  const std::uint32_t r = Rang(numero);
  return r == Absent ? 0 : r + 1;
}

void TRangsIndex::Trier(std::vector<std::uint32_t>& numeros) const {
  std::stable_sort(numeros.begin(), numeros.end(),
                   [this](std::uint32_t a, std::uint32_t b) { return Rang(a) < Rang(b); });
}

}  // namespace zem
