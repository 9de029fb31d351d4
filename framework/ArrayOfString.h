/*
 * Adapts texts to the generic array template: elements are copied whole, ordered by the locale
 * comparison and traced by a separately compiled function.
 */
#pragma once
// Arrays of texts (Windows-1252), compared as the user reads them: French
// collation, case ignored.

#include <cstdint>
#include <string>

#include "framework/TableauType.h"
#include "framework/TexteLocale.h"

namespace zem {

struct TMethodesString {
  using Element = std::string;
  static constexpr const char* NomClasseTableau = "TArrayOfString";
  TMethodesString() = delete;

  static void Copier(const Element& e, Element& copie, TCustomParametre*) { copie = e; }
  static std::int8_t Comparer(const Element& a, const Element& b, int, int) {
    // Texts differing only in case, such as "Salle" and "SALLE", give 0 and so count as equal to
    // code relying on this order.
    return static_cast<std::int8_t>(ComparerTexteLocale(a, b, true));
  }
  static void Tracer(const Element& e, std::uint8_t detail, std::string& texte,
                     TCustomTraceur* traceur);
};

class TArrayOfString : public TTableauType<TMethodesString> {
 public:
  using TTableauType::TTableauType;
};

extern template class TTableauType<TMethodesString>;

}  // namespace zem
