#pragma once
// What is built from the records of stores (a model of a base's tables, a
// count, a lookup of its own) kept while their change counter has not moved,
// and built again at the first use after it moved: never out of date, never
// built twice for one state of the records.
//
//   TCacheModele<TModele> cache;
//   const TModele& m = cache.Obtenir(NetBase::Modification(base), &Construire);
//
// The counter is a store's (Xi::Modification), a base's
// (NetBase::Modification), or any value that changes whenever what the model
// is built from changes.

#include <cstdint>
#include <optional>
#include <utility>

namespace zem {

template <class T>
class TCacheModele {
 public:
  // The model for the counter's value: built first when none is kept or the
  // counter moved since it was built. The value kept is the one given, read
  // before the building, so that a change made meanwhile is not taken as
  // seen. A building that fails leaves no model.
  template <class F>
  const T& Obtenir(std::uint64_t compteur, F&& construire) {
    if (!AJour(compteur)) {
      modele_.reset();
      modele_.emplace(std::forward<F>(construire)());
      compteur_ = compteur;
    }
    return *modele_;
  }
  // A model is kept and was built at that value of the counter.
  bool AJour(std::uint64_t compteur) const { return modele_.has_value() && compteur == compteur_; }
  // The model kept is dropped: the next use builds it.
  void Oublier() { modele_.reset(); }

 private:
  std::optional<T> modele_;
  std::uint64_t compteur_ = 0;
};

}  // namespace zem
