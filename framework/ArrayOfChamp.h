#pragma once
// Arrays of the columns of the object data model's tables. The column class
// lives with the data model; the array is written here once over it, and the
// model names its instance TArrayOfChamp. A column offers Nom(), a copy of
// itself through an assignment context (CopierChamp) and its own trace.
//
// Order, by the first comparison parameter: 0 the names, case ignored; 1 the
// objects' addresses; any other value makes every column equal.

#include <cstdint>
#include <functional>
#include <string>

#include "framework/TableauType.h"
#include "framework/TexteLocale.h"

namespace zem {

template <class TChamp>
struct TMethodesChampDe {
  using Element = TChamp*;
  static constexpr const char* NomClasseTableau = "TArrayOfChamp";
  TMethodesChampDe() = delete;

  // A new column of the source's class and settings, made by the column's
  // own assignment with the values of the parameter (the copy's owner frees it).
  static void Copier(const Element& e, Element& copie, TCustomParametre* parametre) {
    copie = e ? e->CopierChamp(parametre) : nullptr;
  }
  static std::int8_t Comparer(const Element& a, const Element& b, int p1, int) {
    if (p1 == 1) {
      if (a == b) return 0;
      return static_cast<std::int8_t>(std::less<const TChamp*>()(a, b) ? -1 : 1);
    }
    if (p1 != 0) return 0;
    if (!a || !b) return static_cast<std::int8_t>(a == b ? 0 : (a ? 1 : -1));
    return static_cast<std::int8_t>(ComparerTexteLocale(a->Nom, b->Nom, true));
  }
  // The column's own block, without an element wrapper.
  static void Tracer(const Element& e, std::uint8_t detail, std::string& texte,
                     TCustomTraceur* traceur) {
    texte = e ? e->Tracer(detail, traceur) : std::string();
  }
};

template <class TChamp>
class TArrayOfChampDe : public TTableauType<TMethodesChampDe<TChamp>> {
 public:
  using TTableauType<TMethodesChampDe<TChamp>>::TTableauType;
};

}  // namespace zem
