#include "framework/Tas.h"

#include <algorithm>
#include <new>

namespace zem {

void TTas::Vider() {
  paires_.reset();
  nombre_ = 0;
  blocs_ = 0;
}

void TTas::Redimensionner(std::uint32_t blocs) {
  if (blocs == blocs_) return;
  std::unique_ptr<TPaire[]> zone;
  if (blocs != 0) {
    zone = std::make_unique<TPaire[]>(std::size_t{blocs} * PairesParBloc);
    std::copy_n(paires_.get(), std::min<std::size_t>(nombre_, std::size_t{blocs} * PairesParBloc),
                zone.get());
  }
  paires_ = std::move(zone);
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
