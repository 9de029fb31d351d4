#include "framework/Tas.h"

#include <cstdlib>
#include <new>
#include <type_traits>

namespace zem {

void TTas::Vider() {
  std::free(paires_);
  paires_ = nullptr;
  nombre_ = 0;
  blocs_ = 0;
}

void TTas::Redimensionner(std::uint32_t blocs) {
  static_assert(std::is_trivially_copyable_v<TPaire>);
  if (blocs == blocs_) return;
  if (blocs == 0) {
    std::free(paires_);
    paires_ = nullptr;
    blocs_ = 0;
    return;
  }
  // The pairs below the new size stay where they are (realloc keeps the
  // common bytes); on failure the old zone is left as it was.
  void* zone = std::realloc(paires_, std::size_t{blocs} * PairesParBloc * sizeof(TPaire));
  if (zone == nullptr) throw std::bad_alloc();
  paires_ = static_cast<TPaire*>(zone);
  blocs_ = blocs;
}

void TTas::Ajouter(std::int32_t cle, std::uintptr_t donnee) {
  const std::uint64_t nouveauNombre = std::uint64_t{nombre_} + 1;
  if (nouveauNombre > UINT32_MAX) throw std::bad_alloc();
  if (std::uint64_t{blocs_} * PairesParBloc < nouveauNombre) Redimensionner(blocs_ + 1);
  nombre_ = static_cast<std::uint32_t>(nouveauNombre);
  // Sift up from the new last place (numbered from 1).
  const TPaire nouvelle{cle, donnee};
  std::uint32_t c = nombre_;
  while (c > 1 && Precede(nouvelle, paires_[c / 2 - 1])) {
    paires_[c - 1] = paires_[c / 2 - 1];
    c /= 2;
  }
  paires_[c - 1] = nouvelle;
}

std::uintptr_t TTas::Retirer() {
  if (nombre_ == 0) return 0;
  const std::uintptr_t donnee = paires_[0].Donnee;
  paires_[0] = paires_[nombre_ - 1];
  --nombre_;
  if (std::uint64_t{blocs_ - 1} * PairesParBloc >= nombre_) {
    try {
      Redimensionner(blocs_ - 1);
    } catch (const std::bad_alloc&) {
      // The larger storage still holds every pair: keep it.
    }
  }
  // Sift down from the top (pairs numbered from 1).
  std::uint64_t i = 1;
  for (;;) {
    std::uint64_t meilleur = i;
    const std::uint64_t g = 2 * i, d = 2 * i + 1;
    if (g <= nombre_ && Precede(paires_[g - 1], paires_[meilleur - 1])) meilleur = g;
    if (d <= nombre_ && Precede(paires_[d - 1], paires_[meilleur - 1])) meilleur = d;
    if (meilleur == i) break;
    std::swap(paires_[i - 1], paires_[meilleur - 1]);
    i = meilleur;
  }
  return donnee;
}

}  // namespace zem
