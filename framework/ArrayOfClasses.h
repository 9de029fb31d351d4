#pragma once
// Arrays of class references, ordered by class name without regard to case.

#include <cstdint>
#include <string>

#include "framework/InfoClasse.h"
#include "framework/TableauType.h"

namespace zem {

struct TMethodesClasses {
  using Element = TClass;
  static constexpr const char* NomClasseTableau = "TArrayOfClasses";
  TMethodesClasses() = delete;

  static void Copier(const Element& e, Element& copie, TCustomParametre*) { copie = e; }
  static std::int8_t Comparer(const Element& a, const Element& b, int, int);
  // The line "TClass", then "Classe = <name>" one level deeper.
  static void Tracer(const Element& e, std::uint8_t detail, std::string& texte,
                     TCustomTraceur* traceur);
};

class TArrayOfClasses : public TTableauType<TMethodesClasses> {
 public:
  using TTableauType::TTableauType;
};

extern template class TTableauType<TMethodesClasses>;

}  // namespace zem
