#pragma once
// Ordering of arbitrary objects.

#include "framework/ObjetInterfacable.h"

namespace zem {

class IComparable {
 public:
  // -1, 0 or 1.
  virtual int Comparer(TObject* autre, int option) = 0;

 protected:
  ~IComparable() = default;
};

class TCustomComparable : public TObjetInterfacable, public IComparable {
 public:
  const char* NomClasse() const override { return "TCustomComparable"; }
  int Comparer(TObject* autre, int option) override = 0;

  // a's own comparison when both objects support IComparable; otherwise the
  // order of their addresses, so that distinct objects have a stable order for
  // as long as they live. -1, 0 or 1.
  static int Comparer(TObject* a, TObject* b, int option);
};

}  // namespace zem
