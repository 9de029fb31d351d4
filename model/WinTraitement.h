#pragma once
// The stack of the modification commands in progress. Every change of a
// record runs under the code of its command, pushed before the change and
// popped after it on every path:
//   0x80000000 + table code x 65536 + action x 256 + variant
// with the actions 0 (default records), 1 (creation), 2 (change of a field:
// the variant is the field's number) and 3 (deletion). The stack serves the
// traces of what the program is doing; it changes nothing in the base.

#include <cstdint>
#include <vector>

namespace zem::WinTraitement {

void EmpilerCommande(std::uint32_t code);
// Pops the last command pushed (nothing when the stack is empty).
void DepilerTraitement();

// The commands in progress, the innermost last.
const std::vector<std::uint32_t>& Commandes();
// The innermost command in progress; 0 when none.
std::uint32_t CommandeCourante();

// A command pushed for the time of a scope, popped on every path out of it.
class TCommandeEnCours {
 public:
  explicit TCommandeEnCours(std::uint32_t code) { EmpilerCommande(code); }
  ~TCommandeEnCours() { DepilerTraitement(); }
  TCommandeEnCours(const TCommandeEnCours&) = delete;
  TCommandeEnCours& operator=(const TCommandeEnCours&) = delete;
};

// Start of the unit: an empty stack.
void Initialiser();

}  // namespace zem::WinTraitement
