#include "model/WinTranslation.h"

#include <array>
#include <map>
#include <memory>
#include <utility>

#include "store/NetBase.h"

namespace zem::WinTranslation {

namespace {

// The pairs of a base, by destination table and source key. Only searched:
// the order of the keys is never walked.
using TPaires = std::map<std::pair<const void*, std::uint32_t>, std::uint32_t>;

std::array<std::unique_ptr<TPaires>, NetBase::NombreBases>& Stores() {
  static std::array<std::unique_ptr<TPaires>, NetBase::NombreBases> stores;
  return stores;
}

TPaires* StoreCourant() {
  const std::int32_t b = NetBase::BaseCourante;
  if (b < 0 || b >= NetBase::NombreBases) return nullptr;
  return Stores()[static_cast<std::size_t>(b)].get();
}

}  // namespace

void Creer() {
  const std::int32_t b = NetBase::BaseCourante;
  if (b < 0 || b >= NetBase::NombreBases) return;
  Stores()[static_cast<std::size_t>(b)] = std::make_unique<TPaires>();
}

void Liberer() {
  const std::int32_t b = NetBase::BaseCourante;
  if (b < 0 || b >= NetBase::NombreBases) return;
  Stores()[static_cast<std::size_t>(b)].reset();
}

bool MemoriserCorrespondance(const void* table, std::uint32_t cleSource, std::uint32_t copie) {
  TPaires* paires = StoreCourant();
  if (!paires) return false;
  return paires->emplace(std::make_pair(table, cleSource), copie).second;
}

bool TraduireReference(std::uint32_t& reference, const void* table) {
  const TPaires* paires = StoreCourant();
  if (!paires) return false;
  const auto it = paires->find(std::make_pair(table, reference));
  if (it == paires->end()) return false;
  reference = it->second;
  return true;
}

void Initialiser() {
  for (auto& s : Stores()) s.reset();
}

void Finaliser() {
  for (auto& s : Stores()) s.reset();
}

}  // namespace zem::WinTranslation
