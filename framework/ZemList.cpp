/*
 * Keeps raw pointers in an array as long as the capacity, with the count telling how many slots
 * are in use. Callers number items from 1 and the array from 0, hence the shifts by one. Capacity
 * changes go through FixerCapacite, which keeps the array's size and capacite_ equal.
 */
#include "framework/ZemList.h"

#include <algorithm>

#include "framework/Exceptions.h"
#include "framework/Format.h"

namespace zem {

TZemList::~TZemList() { Vider(); }

std::int32_t TZemList::Ajouter(void* element) {
  if (nombre_ == capacite_) Agrandir();
  elements_[static_cast<std::size_t>(nombre_)] = element;
  return ++nombre_;
}

void* TZemList::Element(std::int32_t n) const {
  if (n < 1 || n > nombre_) Erreur("Indice de liste hors limites (%d)", n);
  return elements_[static_cast<std::size_t>(n - 1)];
}

void TZemList::Supprimer(std::int32_t n) {
  if (n < 1 || n > nombre_) Erreur("Indice de liste hors limites (%d)", n);
  const auto debut = elements_.begin();
  // With 5 items and n = 2, slots 2 to 4 move to 1 to 3, then slot 4 is cleared.
  std::move(debut + n, debut + nombre_, debut + (n - 1));
  --nombre_;
  elements_[static_cast<std::size_t>(nombre_)] = nullptr;
}

std::int32_t TZemList::Chercher(const void* element) const {
  for (std::int32_t i = 0; i < nombre_; ++i)
    if (elements_[static_cast<std::size_t>(i)] == element) return i + 1;
  return -1;
}

void TZemList::Compacter() {
  // Goes downwards because a removal shifts only the items above n, which have already been
  // examined.
  for (std::int32_t n = nombre_; n >= 1; --n)
    if (elements_[static_cast<std::size_t>(n - 1)] == nullptr) Supprimer(n);
}

void TZemList::FixerCapacite(std::int32_t n) {
  if (n < nombre_ || n > TailleMaximale) Erreur("Capacité de liste hors limites (%d)", n);
  if (n != capacite_) {
    elements_.resize(static_cast<std::size_t>(n), nullptr);
    elements_.shrink_to_fit();
    capacite_ = n;
  }
}

void TZemList::FixerNombre(std::int32_t n) {
  if (n < 0 || n > TailleMaximale) Erreur("Compte de liste hors limites (%d)", n);
  if (n > capacite_) FixerCapacite(n);
  for (std::int32_t i = nombre_; i < n; ++i) elements_[static_cast<std::size_t>(i)] = nullptr;
  for (std::int32_t i = n; i < nombre_; ++i) elements_[static_cast<std::size_t>(i)] = nullptr;
  nombre_ = n;
}

void TZemList::Vider() {
  // The count must drop first: FixerCapacite refuses a capacity below it, and the destructor comes
  // through here.
  nombre_ = 0;
  FixerCapacite(0);
}

void TZemList::Agrandir() {
  // From empty the capacity runs 4, 8, 12, 28, 44, 60, 76, 95.
  std::int32_t delta = 4;
  if (capacite_ > 64)
    delta = capacite_ / 4;
  else if (capacite_ > 8)
    delta = 16;
  // Beyond the maximum the capacity error says so (the sum cannot overflow).
  FixerCapacite(capacite_ + delta);
}

void TZemList::Erreur(std::string_view format, std::int32_t valeur) const {
  throw EListError(Format(format, valeur));
}

}  // namespace zem
