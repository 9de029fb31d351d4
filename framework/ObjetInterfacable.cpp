#include "framework/ObjetInterfacable.h"

#include <algorithm>

#include "framework/Exceptions.h"
#include "framework/Format.h"

namespace zem {

TObjectList::~TObjectList() { Clear(); }

void TObjectList::Verifier(int indice, int borne) const {
  if (indice < 0 || indice >= borne)
    throw EListError(Format("Indice de liste hors limites (%d)", indice));
}

TObject* TObjectList::Items(int indice) const {
  Verifier(indice, Count());
  return elements_[static_cast<std::size_t>(indice)];
}

int TObjectList::IndexOf(const TObject* objet) const {
  const auto it = std::find(elements_.begin(), elements_.end(), objet);
  return it == elements_.end() ? -1 : static_cast<int>(it - elements_.begin());
}

int TObjectList::Add(TObject* objet) {
  elements_.push_back(objet);
  return Count() - 1;
}

void TObjectList::Insert(int indice, TObject* objet) {
  Verifier(indice, Count() + 1);
  elements_.insert(elements_.begin() + indice, objet);
}

void TObjectList::Delete(int indice) {
  Verifier(indice, Count());
  TObject* objet = elements_[static_cast<std::size_t>(indice)];
  elements_.erase(elements_.begin() + indice);
  // Freed once out of the list, so that its destructor never finds itself in it.
  if (possedeObjets_) delete objet;
}

int TObjectList::Remove(TObject* objet) {
  const int indice = IndexOf(objet);
  if (indice >= 0) Delete(indice);
  return indice;
}

TObject* TObjectList::Extract(TObject* objet) {
  const int indice = IndexOf(objet);
  if (indice < 0) return nullptr;
  elements_.erase(elements_.begin() + indice);
  return objet;
}

void TObjectList::Clear() {
  // Items are taken out one at a time from the end: an item's destructor may
  // still look at the list (to extract itself) and must find it consistent.
  while (!elements_.empty()) {
    TObject* objet = elements_.back();
    elements_.pop_back();
    if (possedeObjets_) delete objet;
  }
}

}  // namespace zem
