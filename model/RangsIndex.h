#pragma once
// The rank of each record of a table in one of its indexes, read in one walk:
// lists of record numbers put in an index's order, and records compared by
// it, without walking the table again for each list.

#include <cstdint>
#include <vector>

#include "model/UniteTable.h"

namespace zem {

class TRangsIndex {
 public:
  TRangsIndex(TUniteTable& unite, std::uint32_t index);
  // The record's rank from 0; a record not in the index comes after all.
  std::uint32_t Rang(std::uint32_t numero) const;
  // The same from 1, 0 for a record not in the index: for sort keys where 0
  // means no value.
  std::uint32_t RangDepuisUn(std::uint32_t numero) const;
  // The numbers in the index's order (those not in it last, as they were).
  void Trier(std::vector<std::uint32_t>& numeros) const;

 private:
  std::vector<std::uint32_t> rangs_;  // by record number
};

}  // namespace zem
