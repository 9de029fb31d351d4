#pragma once
// Pairs (base, table) of the object data model: which table a base holds for
// an article class, or, with no table, that the base holds a table of a
// descendant class (a presence mark). Pairs compare by the base alone, by
// address. The array is written here once over the base and table classes,
// which the model instantiates as TArrayOfBaseEtTable.

#include <cstdint>
#include <functional>
#include <string>

#include "framework/TableauType.h"
#include "framework/Traceur.h"

namespace zem {

class TBase;
class TCustomTable;

struct TypeBaseEtTable {
  TBase* Base = nullptr;
  TCustomTable* Table = nullptr;
  bool operator==(const TypeBaseEtTable&) const = default;
};

// TBaseT offers Resume(); TTableT offers NomClasse() and NomClasseArticle().
template <class TBaseT, class TTableT>
struct TMethodesBaseEtTableDe {
  using Element = TypeBaseEtTable;
  static constexpr const char* NomClasseTableau = "TArrayOfBaseEtTable";
  TMethodesBaseEtTableDe() = delete;

  static void Copier(const Element& e, Element& copie, TCustomParametre*) { copie = e; }
  static std::int8_t Comparer(const Element& a, const Element& b, int, int) {
    if (a.Base == b.Base) return 0;
    return static_cast<std::int8_t>(std::less<const TBase*>()(a.Base, b.Base) ? -1 : 1);
  }
  static void Tracer(const Element& e, std::uint8_t, std::string& texte, TCustomTraceur* traceur) {
    if (!traceur) traceur = TraceurParDefaut();
    texte = traceur->Ouvrir("Element", "TypeBaseEtTable");
    const int profondeur = traceur->Indentation();
    traceur->SetIndentation(profondeur + 1);
    auto* base = static_cast<TBaseT*>(e.Base);
    auto* table = static_cast<TTableT*>(e.Table);
    texte += traceur->EcrireValeur("Base", base ? base->Resume() : std::string("NIL"));
    texte += traceur->EcrireValeur(
        "Table", table ? std::string(table->NomClasse()) + " de " + table->NomClasseArticle()
                       : std::string("NIL"));
    traceur->SetIndentation(profondeur);
    texte += traceur->Fermer("Element");
  }
};

template <class TBaseT, class TTableT>
class TArrayOfBaseEtTableDe : public TTableauType<TMethodesBaseEtTableDe<TBaseT, TTableT>> {
 public:
  using TTableauType<TMethodesBaseEtTableDe<TBaseT, TTableT>>::TTableauType;
};

}  // namespace zem
