#pragma once
// The registry of the transient tables of the object data model: one pair
// (article class, table) per class, kept sorted by class name, no two pairs
// for one class. The registry owns its tables and frees them when it goes.
// Written here once over the transient table class, which the model
// instantiates as TArrayOfTableDeTransitoires.

#include <cstdint>
#include <string>

#include "framework/InfoClasse.h"
#include "framework/TableauType.h"

namespace zem {

template <class TTableT>
struct TypeClasseEtTableDeTransitoires {
  TClass Classe = nullptr;
  TTableT* Table = nullptr;
};

template <class TTableT>
struct TMethodesTableDeTransitoiresDe {
  using Element = TypeClasseEtTableDeTransitoires<TTableT>;
  static constexpr const char* NomClasseTableau = "TArrayOfTableDeTransitoires";
  TMethodesTableDeTransitoiresDe() = delete;

  // A copied registry would free the same tables twice: it keeps its own.
  static void Copier(const Element&, Element&, TCustomParametre*) {}
  static std::int8_t Comparer(const Element& a, const Element& b, int, int) {
    if (a.Classe == b.Classe) return 0;
    const std::string_view na = NomDeClasse(a.Classe), nb = NomDeClasse(b.Classe);
    const std::size_t n = std::min(na.size(), nb.size());
    for (std::size_t i = 0; i < n; ++i) {
      auto bas = [](char c) {
        return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
      };
      if (bas(na[i]) != bas(nb[i])) return static_cast<std::int8_t>(bas(na[i]) < bas(nb[i]) ? -1 : 1);
    }
    // Two classes of the same name, case ignored, stay two classes.
    if (na.size() == nb.size()) return static_cast<std::int8_t>(a.Classe < b.Classe ? -1 : 1);
    return static_cast<std::int8_t>(na.size() < nb.size() ? -1 : 1);
  }
  static void Tracer(const Element&, std::uint8_t, std::string& texte, TCustomTraceur*) {
    texte.clear();
  }
};

template <class TTableT>
class TArrayOfTableDeTransitoiresDe : public TTableauType<TMethodesTableDeTransitoiresDe<TTableT>> {
  using Base = TTableauType<TMethodesTableDeTransitoiresDe<TTableT>>;

 public:
  TArrayOfTableDeTransitoiresDe() : Base(32, true) {
    this->SetAvecDoublons(false);
    this->SetToujoursTrie(true);
  }
  // Frees every table. Each pair leaves the registry before its table is
  // freed, so a table that withdraws itself finds nothing to remove and one
  // that does not cannot keep the loop going.
  ~TArrayOfTableDeTransitoiresDe() override {
    while (this->NombreElements() > 0) {
      TTableT* table = Base::Element(0).Table;
      this->Liberer(0, false);
      delete table;
    }
  }
  TArrayOfTableDeTransitoiresDe(const TArrayOfTableDeTransitoiresDe&) = delete;
  TArrayOfTableDeTransitoiresDe& operator=(const TArrayOfTableDeTransitoiresDe&) = delete;

  using Base::Ajouter;
  using Base::Chercher;
  using Base::Supprimer;
  // False, changing nothing, when the class already has its table.
  bool Ajouter(TClass classe, TTableT* table) { return Base::Ajouter({classe, table}) >= 0; }
  // Takes the class's pair out (the table is not freed); true when found.
  bool Supprimer(TClass classe) {
    int rang;
    if (!Base::Chercher({classe, nullptr}, rang, DepartRecherche)) return false;
    this->Liberer(rang, false);
    return true;
  }
  // The class's table, or none.
  TTableT* Chercher(TClass classe) const {
    int rang;
    if (!Base::Chercher({classe, nullptr}, rang, DepartRecherche)) return nullptr;
    return Base::Element(rang).Table;
  }
};

}  // namespace zem
