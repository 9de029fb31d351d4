#pragma once
// Work on another open base than the current one. Every table routine works on
// the base NetBase::BaseCourante; code that visits another base saves the
// current number, switches, and restores it afterwards, on every path:
//
//   {
//     WinMultiBases::TVisiteBase visite(autreBase);  // saved, then switched
//     ...                                            // tables of autreBase
//   }                                                // restored, even on an exception
//
// SauverBaseCourante / RestaurerBaseCourante are the bare pair under the
// guard, for code whose bracket does not follow a C++ scope.

#include <cstddef>
#include <cstdint>

namespace zem::WinMultiBases {

// Pushes NetBase::BaseCourante on the stack of saved base numbers.
void SauverBaseCourante();
// Pops the stack into NetBase::BaseCourante; nothing when the stack is empty.
void RestaurerBaseCourante();
// The number of saved base numbers (back to its value after every bracket).
std::size_t NombreBasesSauvees();

// Saves the current base number and, when a base is given, makes it current;
// the saved number is restored when the guard goes, also when an exception
// passes.
class TVisiteBase {
 public:
  TVisiteBase();
  explicit TVisiteBase(std::int32_t base);
  ~TVisiteBase();
  TVisiteBase(const TVisiteBase&) = delete;
  TVisiteBase& operator=(const TVisiteBase&) = delete;
};

// Creates the stack and makes base 0 current; Finaliser frees the stack.
void Initialiser();
void Finaliser();

}  // namespace zem::WinMultiBases
