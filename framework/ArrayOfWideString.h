#pragma once
// Arrays of wide texts (UTF-16), compared as the user reads them: French
// collation, case ignored.

#include <cstdint>
#include <string>

#include "framework/TableauType.h"
#include "framework/TexteLocale.h"

namespace zem {

struct TMethodesWideString {
  using Element = std::u16string;
  static constexpr const char* NomClasseTableau = "TArrayOfWideString";
  TMethodesWideString() = delete;

  static void Copier(const Element& e, Element& copie, TCustomParametre*) { copie = e; }
  static std::int8_t Comparer(const Element& a, const Element& b, int, int) {
    return static_cast<std::int8_t>(ComparerTexteLocaleW(a, b, true));
  }
  // The text converted to Windows-1252.
  static void Tracer(const Element& e, std::uint8_t detail, std::string& texte,
                     TCustomTraceur* traceur);
};

class TArrayOfWideString : public TTableauType<TMethodesWideString> {
 public:
  using TTableauType::TTableauType;
};

extern template class TTableauType<TMethodesWideString>;

}  // namespace zem
