/*
 * Plugs signed 32-bit numbers into the generic array template through static copy, ordering and
 * trace operations, and names the array class.
 */
#pragma once
// Arrays of signed 32-bit numbers.

#include <cstdint>
#include <string>

#include "framework/TableauType.h"

namespace zem {

struct TMethodesInteger {
  using Element = std::int32_t;
  static constexpr const char* NomClasseTableau = "TArrayOfInteger";
  static constexpr bool ComparaisonDeTableaux = true;
  TMethodesInteger() = delete;

  static void Copier(const Element& e, Element& copie, TCustomParametre*) { copie = e; }
  static std::int8_t Comparer(const Element& a, const Element& b, int, int) {
    // Two comparisons avoid a subtraction that could overflow: -2147483648 against 1 gives -1,
    // though their difference does not fit 32 bits.
    return static_cast<std::int8_t>(a < b ? -1 : (a > b ? 1 : 0));
  }
  static void Tracer(const Element& e, std::uint8_t detail, std::string& texte,
                     TCustomTraceur* traceur);
};

class TArrayOfInteger : public TTableauType<TMethodesInteger> {
 public:
  using TTableauType::TTableauType;
};

extern template class TTableauType<TMethodesInteger>;

}  // namespace zem
