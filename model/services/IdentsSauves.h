#pragma once
// The last Ident of a table in each open base, kept aside while the
// distribution is rebuilt in fresh stores and put back afterwards, so that
// the records made then continue the base's numbering.

#include <array>
#include <cstdint>

#include "framework/Garde.h"
#include "model/UniteTable.h"
#include "store/NetBase.h"

namespace zem {

class TIdentsSauves {
 public:
  // Bases outside 0 to 39 are ignored.
  void Sauver(TUniteTable& unite, std::int32_t base) {
    if (!Valide(base)) return;
    TGarde<std::int32_t> courante(NetBase::BaseCourante, base);
    idents_[static_cast<std::size_t>(base)] = unite.DernierIdent();
  }
  void Restaurer(TUniteTable& unite, std::int32_t base) {
    if (!Valide(base)) return;
    TGarde<std::int32_t> courante(NetBase::BaseCourante, base);
    unite.FixerDernierIdent(idents_[static_cast<std::size_t>(base)]);
  }
  void Vider() { idents_ = {}; }

 private:
  static bool Valide(std::int32_t base) {
    return base >= 0 && base < static_cast<std::int32_t>(UniteTable::NombreBases);
  }
  std::array<std::uint32_t, UniteTable::NombreBases> idents_{};
};

}  // namespace zem
