/*
 * Supplies the copy, comparison and trace operations through which the generic table handles
 * boolean cells.
 */
#pragma once
// Arrays of booleans; false orders before true.

#include <cstdint>
#include <string>

#include "framework/TableauType.h"

namespace zem {

struct TMethodesBooleen {
  using Element = bool;
  static constexpr const char* NomClasseTableau = "TArrayOfBooleen";
  TMethodesBooleen() = delete;

  static void Copier(const Element& e, Element& copie, TCustomParametre*) { copie = e; }
  static std::int8_t Comparer(const Element& a, const Element& b, int, int) {
    // Once the values differ, a alone decides: true against false gives 1, false against true
    // gives -1.
    return static_cast<std::int8_t>(a == b ? 0 : (a ? 1 : -1));
  }
  // "Valeur = True" or "Valeur = False".
  static void Tracer(const Element& e, std::uint8_t detail, std::string& texte,
                     TCustomTraceur* traceur);
};

class TArrayOfBooleen : public TTableauType<TMethodesBooleen> {
 public:
  using TTableauType::TTableauType;
};

// Including files rely on the one instantiation in the .cpp file.
extern template class TTableauType<TMethodesBooleen>;

}  // namespace zem
