#pragma once
// A process-wide value (a flag, the current base, the current file name) set
// for the time of a scope and put back on every path out of it, exceptions
// included.

#include <utility>

namespace zem {

template <class T>
class TGarde {
 public:
  // Keeps the value, to be put back at the end of the scope.
  explicit TGarde(T& variable) : variable_(variable), ancien_(variable) {}
  // Keeps the value, then sets the new one.
  TGarde(T& variable, T valeur) : variable_(variable), ancien_(variable) {
    variable_ = std::move(valeur);
  }
  ~TGarde() { variable_ = std::move(ancien_); }
  TGarde(const TGarde&) = delete;
  TGarde& operator=(const TGarde&) = delete;

 private:
  T& variable_;
  T ancien_;
};

}  // namespace zem
