/*
 * Supplies the copy, ordering and trace operations through which the generic array template
 * handles doubles, and names the array class built on them.
 */
#pragma once
// Arrays of double-precision numbers.

#include <cstdint>
#include <string>

#include "framework/TableauType.h"

namespace zem {

struct TMethodesDouble {
  using Element = double;
  static constexpr const char* NomClasseTableau = "TArrayOfDouble";
  TMethodesDouble() = delete;

  static void Copier(const Element& e, Element& copie, TCustomParametre*) { copie = e; }
  static std::int8_t Comparer(const Element& a, const Element& b, int, int) {
    // A NaN on either side fails both tests and gives 0, as equal values do; 1.5 against 2.0 gives
    // -1.
    return static_cast<std::int8_t>(a < b ? -1 : (a > b ? 1 : 0));
  }
  // The value with two decimals and the regional separator ("1,50").
  static void Tracer(const Element& e, std::uint8_t detail, std::string& texte,
                     TCustomTraceur* traceur);
};

class TArrayOfDouble : public TTableauType<TMethodesDouble> {
 public:
  using TTableauType::TTableauType;
};

extern template class TTableauType<TMethodesDouble>;

}  // namespace zem
