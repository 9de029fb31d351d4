#pragma once
// What the stores' journal does not give back of a base: each table's last
// Ident and further counters, and whether the base is marked modified. A
// piece of work undone through the journal (an import given up or failed)
// puts them back, so that it leaves nothing behind.

#include <cstdint>
#include <vector>

namespace zem {

class TUniteTable;

class TCompteursBase {
 public:
  // Notes them as they are now, for every table that has its store.
  TCompteursBase();
  void Rendre() const;

 private:
  struct TTable {
    TUniteTable* Unite;
    std::uint32_t DernierIdent;
    std::vector<std::uint32_t> Compteurs;
  };
  std::vector<TTable> tables_;
  bool modifiee_ = false;
  bool composant_ = false;
};

}  // namespace zem
