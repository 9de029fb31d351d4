#pragma once
// A fixed "now" for the time of a test scope; the clock in force before comes
// back at its end.

#include "framework/DateHeure.h"

namespace zem::tests {

class HorlogeFixe {
 public:
  explicit HorlogeFixe(TDateTime t) : precedente_(DefinirHorloge([t] { return t; })) {}
  ~HorlogeFixe() { DefinirHorloge(precedente_); }
  HorlogeFixe(const HorlogeFixe&) = delete;
  HorlogeFixe& operator=(const HorlogeFixe&) = delete;

 private:
  THorloge precedente_;
};

}  // namespace zem::tests
