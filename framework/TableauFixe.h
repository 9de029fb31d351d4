#pragma once
// Typed arrays whose cells are all occupied and whose size changes only on
// request: a resize gives exactly the number of cells asked (not a page
// multiple), every one occupied, new ones zero; emptying zeroes the cells and
// keeps them. Everything else is the typed array's (ranks and indexes
// coincide). The size given at creation is kept in ParametreLibre.

#include "framework/TableauType.h"

namespace zem {

template <class Traits>
class TTableauFixe : public TTableauType<Traits> {
 public:
  explicit TTableauFixe(int n) : TTableauType<Traits>(32, false) {
    SetNombreTotalElements(n);
    this->SetParametreLibre(n);
  }

  // Exactly n cells, all occupied (none for n = 0).
  void SetNombreTotalElements(int n) override {
    if (n < 0) n = 0;
    if (n == this->NombreTotalElements() && n == this->NombreElements()) return;
    this->FixerCellulesOccupees(n);
  }
  // Every cell zero; the cells stay.
  void Vider() override { this->RemettreAZero(); }
};

}  // namespace zem
