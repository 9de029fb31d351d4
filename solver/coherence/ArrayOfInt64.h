#pragma once
// Arrays of signed 64-bit numbers: the variables window of a coherence
// problem keeps there the sorted set of the subject pairs of a failure.

#include <cstdint>
#include <string>

#include "framework/TableauType.h"

namespace zem {

struct TMethodesInt64 {
  using Element = std::int64_t;
  static constexpr const char* NomClasseTableau = "TArrayOfInt64";
  static constexpr bool ComparaisonDeTableaux = true;
  TMethodesInt64() = delete;

  static void Copier(const Element& e, Element& copie, TCustomParametre*) { copie = e; }
  // Signed 64-bit order: the high words compared as signed numbers, then the
  // low words as unsigned ones.
  static std::int8_t Comparer(const Element& a, const Element& b, int, int);
  static void Tracer(const Element& e, std::uint8_t detail, std::string& texte,
                     TCustomTraceur* traceur);
};

class TArrayOfInt64 : public TTableauType<TMethodesInt64> {
 public:
  using TTableauType::TTableauType;
};

extern template class TTableauType<TMethodesInt64>;

}  // namespace zem
