#include "model/WinTranslation.h"

#include <array>
#include <map>
#include <memory>
#include <utility>

#include "framework/Garde.h"
#include "store/NetBase.h"
#include "store/WinBase.h"

namespace zem::WinTranslation {

namespace {

// The pairs of a base, by destination table and source key. Only searched:
// the order of the keys is never walked.
using TPaires = std::map<std::pair<const void*, std::uint32_t>, std::uint32_t>;

std::array<std::unique_ptr<TPaires>, NetBase::NombreBases>& Stores() {
  static std::array<std::unique_ptr<TPaires>, NetBase::NombreBases> stores;
  return stores;
}

std::unique_ptr<TPaires>* StoreDe(std::int32_t b) {
  if (b < 0 || b >= NetBase::NombreBases) return nullptr;
  return &Stores()[static_cast<std::size_t>(b)];
}

TPaires* StoreCourant() {
  std::unique_ptr<TPaires>* s = StoreDe(NetBase::BaseCourante);
  return s ? s->get() : nullptr;
}

// The merge hook that was there before the unit put its own.
TNetBase::THookFusion& HookPrecedent() {
  static TNetBase::THookFusion precedent;
  return precedent;
}

constexpr const char* NomEtape = "WinTranslation";

}  // namespace

void Creer() {
  if (std::unique_ptr<TPaires>* s = StoreDe(NetBase::BaseCourante))
    *s = std::make_unique<TPaires>();
}

void CreerSiAbsent() {
  if (std::unique_ptr<TPaires>* s = StoreDe(NetBase::BaseCourante))
    if (!*s) *s = std::make_unique<TPaires>();
}

void Liberer() {
  if (std::unique_ptr<TPaires>* s = StoreDe(NetBase::BaseCourante)) s->reset();
}

bool Existe() { return StoreCourant() != nullptr; }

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
  // A merge starts with the destination's pairs afresh, before its first phase.
  HookPrecedent() = WinBase::Services.AvantPhaseFusion;
  WinBase::Services.AvantPhaseFusion = [](TNetBase& source, TNetBase& cible,
                                          TContexteFusion& contexte) {
    if (contexte.ModeCourant == 0) {
      TGarde<std::int32_t> base(NetBase::BaseCourante, contexte.BaseCible);
      Creer();
    }
    const TNetBase::THookFusion& precedent = HookPrecedent();
    return !precedent || precedent(source, cible, contexte);
  };
  // The pairs of a base go with its tables.
  WinBase::AjouterEtape(WinBase::TMomentBase::AvantDestructionTables, -1, NomEtape,
                        [](std::int32_t, bool) {
                          Liberer();
                          return true;
                        });
}

void Finaliser() {
  WinBase::RetirerEtape(WinBase::TMomentBase::AvantDestructionTables, NomEtape);
  WinBase::Services.AvantPhaseFusion = HookPrecedent();
  HookPrecedent() = nullptr;
  for (auto& s : Stores()) s.reset();
}

}  // namespace zem::WinTranslation
