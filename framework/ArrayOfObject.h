#pragma once
// Arrays of object references. The array never frees the objects it refers
// to. Objects are ordered by their own comparison when both offer one
// (IComparable), otherwise by address.

#include <cstdint>
#include <string>

#include "framework/Comparable.h"
#include "framework/TableauType.h"

namespace zem {

struct TMethodesTObject {
  using Element = TObject*;
  static constexpr const char* NomClasseTableau = "TArrayOfTObject";
  TMethodesTObject() = delete;

  static void Copier(const Element& e, Element& copie, TCustomParametre*) { copie = e; }
  static std::int8_t Comparer(const Element& a, const Element& b, int p1, int) {
    return static_cast<std::int8_t>(TCustomComparable::Comparer(a, b, p1));
  }
  // The line "TObject", then the object's own block one level deeper (none
  // when it does not trace itself).
  static void Tracer(const Element& e, std::uint8_t detail, std::string& texte,
                     TCustomTraceur* traceur);
};

class TArrayOfTObject : public TTableauType<TMethodesTObject> {
 public:
  using TTableauType::TTableauType;
};

extern template class TTableauType<TMethodesTObject>;

}  // namespace zem
