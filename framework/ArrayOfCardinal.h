#pragma once
// Arrays of unsigned 32-bit numbers: record numbers, ranks, identifiers.
// TMethodesCardinal gives the element operations to other code too.

#include <cstdint>
#include <string>

#include "framework/TableauType.h"

namespace zem {

struct TMethodesCardinal {
  using Element = std::uint32_t;
  static constexpr const char* NomClasseTableau = "TArrayOfCardinal";
  static constexpr bool ComparaisonDeTableaux = true;
  TMethodesCardinal() = delete;

  static void Copier(const Element& e, Element& copie, TCustomParametre*) { copie = e; }
  static std::int8_t Comparer(const Element& a, const Element& b, int, int) {
    return static_cast<std::int8_t>(a < b ? -1 : (a > b ? 1 : 0));
  }
  static void Tracer(const Element& e, std::uint8_t detail, std::string& texte,
                     TCustomTraceur* traceur);
};

class TArrayOfCardinal : public TTableauType<TMethodesCardinal> {
 public:
  using TTableauType::TTableauType;
};

extern template class TTableauType<TMethodesCardinal>;

}  // namespace zem
