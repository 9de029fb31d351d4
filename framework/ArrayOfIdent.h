/*
 * Gives the generic array template its copy, ordering, trace and text operations for unsigned
 * identifiers, and names the resulting array class.
 */
#pragma once
// Arrays of record identifiers (unsigned 32-bit, compared and written unsigned).

#include <cstdint>
#include <string>

#include "framework/TableauType.h"

namespace zem {

using TypeNumeroIdent = std::uint32_t;

struct TMethodesIdent {
  using Element = TypeNumeroIdent;
  static constexpr const char* NomClasseTableau = "TArrayOfIdent";
  TMethodesIdent() = delete;

  static void Copier(const Element& e, Element& copie, TCustomParametre*) { copie = e; }
  static std::int8_t Comparer(const Element& a, const Element& b, int, int) {
    // Compared directly, because an unsigned difference wraps: 1 - 2 would be 4294967295, while
    // this gives -1 and so places 1 before 2.
    return static_cast<std::int8_t>(a < b ? -1 : (a > b ? 1 : 0));
  }
  static void Tracer(const Element& e, std::uint8_t detail, std::string& texte,
                     TCustomTraceur* traceur);
  // The identifier in unsigned decimal.
  static void Texte(const Element& e, std::string& texte) { texte = std::to_string(e); }
};

class TArrayOfIdent : public TTableauType<TMethodesIdent> {
 public:
  using TTableauType::TTableauType;
};

extern template class TTableauType<TMethodesIdent>;

}  // namespace zem
