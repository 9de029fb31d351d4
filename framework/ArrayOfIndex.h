#pragma once
// Arrays of the indexes of the object data model's tables, written here once
// over the index class, which names its instance TArrayOfIndex. The model
// gives, beside its index class, NomIndex(index) and CopierIndex(index,
// context), a copy with the same definition (found by argument lookup, so
// that an array of indexes can be declared where the index class is not
// complete).
// Indexes are ordered by name, case ignored; they trace nothing as elements.

#include <cstdint>
#include <string>

#include "framework/TableauType.h"
#include "framework/TexteLocale.h"

namespace zem {

template <class TIndex>
struct TMethodesIndexDe {
  using Element = TIndex*;
  static constexpr const char* NomClasseTableau = "TArrayOfIndex";
  TMethodesIndexDe() = delete;

  // A new index with the source's definition (the copy's owner frees it).
  static void Copier(const Element& e, Element& copie, TCustomParametre* parametre) {
    copie = e ? CopierIndex(e, parametre) : nullptr;
  }
  static std::int8_t Comparer(const Element& a, const Element& b, int, int) {
    if (!a || !b) return static_cast<std::int8_t>(a == b ? 0 : (a ? 1 : -1));
    return static_cast<std::int8_t>(ComparerTexteLocale(NomIndex(a), NomIndex(b), true));
  }
  static void Tracer(const Element&, std::uint8_t, std::string& texte, TCustomTraceur*) {
    texte.clear();
  }
};

template <class TIndex>
class TArrayOfIndexDe : public TTableauType<TMethodesIndexDe<TIndex>> {
 public:
  using TTableauType<TMethodesIndexDe<TIndex>>::TTableauType;
};

}  // namespace zem
