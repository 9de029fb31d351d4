#pragma once
// A number list that frees itself at the end of its scope.

#include "store/Traces.h"

namespace zem::Traces {

struct TListeLocale {
  TListeNumeros L{};
  TListeLocale() { InitialiserListe(L); }
  ~TListeLocale() { LibererListe(L); }
  TListeLocale(const TListeLocale&) = delete;
  TListeLocale& operator=(const TListeLocale&) = delete;
};

}  // namespace zem::Traces
