#pragma once
// Arrays of dates and times.

#include <cstdint>
#include <string>

#include "framework/DateHeure.h"
#include "framework/TableauType.h"

namespace zem {

struct TMethodesTDateTime {
  using Element = TDateTime;
  static constexpr const char* NomClasseTableau = "TArrayOfTDateTime";
  TMethodesTDateTime() = delete;

  static void Copier(const Element& e, Element& copie, TCustomParametre*) { copie = e; }
  static std::int8_t Comparer(const Element& a, const Element& b, int, int) {
    return static_cast<std::int8_t>(a < b ? -1 : (a > b ? 1 : 0));
  }
  // The short date, followed by the time when it is not midnight.
  static void Tracer(const Element& e, std::uint8_t detail, std::string& texte,
                     TCustomTraceur* traceur);
};

class TArrayOfTDateTime : public TTableauType<TMethodesTDateTime> {
 public:
  using TTableauType::TTableauType;
};

extern template class TTableauType<TMethodesTDateTime>;

}  // namespace zem
