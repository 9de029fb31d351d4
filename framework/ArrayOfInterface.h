#pragma once
// Arrays of shared references: each cell holds one share of its object, given
// up when the cell is overwritten, shifted over, dropped or the array freed.
// Every two elements compare equal, so an array holding one element
// "contains" any reference and refuses a second one when duplicates are off.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/TableauType.h"

namespace zem {

struct TMethodesIInterface {
  using Element = std::shared_ptr<TObject>;
  static constexpr const char* NomClasseTableau = "TArrayOfIInterface";
  TMethodesIInterface() = delete;

  static void Copier(const Element& e, Element& copie, TCustomParametre*) { copie = e; }
  static std::int8_t Comparer(const Element&, const Element&, int, int) { return 0; }
  // The line "IInterface" alone.
  static void Tracer(const Element& e, std::uint8_t detail, std::string& texte,
                     TCustomTraceur* traceur);
};

class TArrayOfIInterface : public TTableauType<TMethodesIInterface> {
 public:
  using TTableauType::TTableauType;
};

extern template class TTableauType<TMethodesIInterface>;

}  // namespace zem
