#include "model/WinTraitement.h"

namespace zem::WinTraitement {

namespace {

std::vector<std::uint32_t>& Pile() {
  static std::vector<std::uint32_t> pile;
  return pile;
}

}  // namespace

void EmpilerCommande(std::uint32_t code) { Pile().push_back(code); }

void DepilerTraitement() {
  if (!Pile().empty()) Pile().pop_back();
}

const std::vector<std::uint32_t>& Commandes() { return Pile(); }

std::uint32_t CommandeCourante() { return Pile().empty() ? 0 : Pile().back(); }

void Initialiser() { Pile().clear(); }

}  // namespace zem::WinTraitement
